/*
 * Tests saveAsFile, suggestedFile and exportOrOfferFile against fakes: a file chooser that answers
 * from a queue, a StrictPrompter with queued yes/no answers, and a spreadsheet that throws. The
 * fixture's save() queues one chooser answer and calls saveAsFile with an xlsx suggestion in a
 * temp folder. It returns the paths the writer callback received, so an empty vector means nothing
 * was written. exportOrOfferFile is checked to turn only a failure at application start into an
 * offer to save a file, and to rethrow any later failure.
 */
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "Prompters.h"
#include "TempFolder.h"
#include "core/excel/Export.h"
#include "core/excel/SaveAsFile.h"
#include "core/text/Cp1251.h"

namespace brenvoll::excel {
namespace {
namespace fs = std::filesystem;

// Answers each save dialog from a queue (none: cancelled) and remembers what it was offered.
class QueuedFileChooser final : public FileChooser {
  public:
    // Consumed front first, one answer per chooseSaveFile call, so every save has to queue its
    // answer beforehand, as save() does.
    std::deque<std::optional<fs::path>> answers;
    std::vector<std::string> offered;  // "CAPTION | SUGGESTED FILE NAME | FILTER", UTF-8

    std::optional<fs::path> chooseSaveFile(std::string_view caption, const fs::path& suggested,
                                           std::string_view filter) override {
        // Caption and filter go through text::toUtf8 so they can be compared with UTF-8 literals;
        // only the filename of the suggestion is kept, so the temp folder's path stays out of the
        // record.
        offered.push_back(text::toUtf8(caption) + " | " + suggested.filename().string() + " | " +
                          text::toUtf8(filter));
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<fs::path> chooseOpenFile(std::string_view caption, const fs::path&,
                                           std::string_view) override {
        // ADD_FAILURE marks the test failed but lets it run on; returning none makes the stray
        // dialog behave as cancelled.
        ADD_FAILURE() << "an open dialog while saving: " << text::toUtf8(caption);
        return std::nullopt;
    }
};

class SaveAsFileTest : public ::testing::Test {
  protected:
    // Saves with the chooser's next answer; the names the save was called with.
    std::vector<fs::path> save(std::optional<fs::path> answer, bool* done = nullptr) {
        files_.answers.push_back(std::move(answer));
        std::vector<fs::path> saved;
        // The suggestion is built from the project name "Цех 2" in the temp folder; the writer
        // lambda records each path it is handed, and nothing else is written to disk.
        const bool result = saveAsFile(files_, prompter_, xlsxFile(),
                                       suggestedFile(folder_.path(), text::w("Цех 2"), xlsxFile()),
                                       [&](const fs::path& file) { saved.push_back(file); });
        // done is optional, so only callers that care about the result pass a pointer.
        if (done) *done = result;
        return saved;
    }

    testing::TempFolder folder_{"save-as"};
    QueuedFileChooser files_;
    testing::StrictPrompter prompter_;
};

TEST_F(SaveAsFileTest, TheChosenNameGetsItsExtensionAndAnExistingFileIsReplacedOnlyAfterTheQuestion) {
    bool done = false;
    EXPECT_EQ(save(std::nullopt, &done), std::vector<fs::path>{});
    EXPECT_FALSE(done) << "a cancelled dialog saves nothing";
    // front() is the record of the first, cancelled call: caption, the suggested "Цех 2.xlsx" and
    // the filter.
    EXPECT_EQ(files_.offered.front(), "Сохранить в файл .xlsx | Цех 2.xlsx | Книга Excel (*.xlsx)");

    // A bare name gets .xlsx appended, while "Смета.XLSX" is kept as typed, so the extension is
    // matched without regard to case.
    EXPECT_EQ(save(folder_ / "Смета"), std::vector<fs::path>{folder_ / "Смета.xlsx"});
    EXPECT_EQ(save(folder_ / "Смета.XLSX"), std::vector<fs::path>{folder_ / "Смета.XLSX"});

    // A one-byte file, so the next saves meet an existing file.
    std::ofstream(folder_ / "old.xlsx") << "x";
    prompter_.queue(false);
    // Answering no writes nothing, and saveAsFile returns false.
    EXPECT_EQ(save(folder_ / "old.xlsx", &done), std::vector<fs::path>{});
    EXPECT_FALSE(done);
    prompter_.queue(true);
    // "old" is completed to old.xlsx before the existence check, so the question names the full
    // file; answering yes writes it.
    EXPECT_EQ(save(folder_ / "old", &done), std::vector<fs::path>{folder_ / "old.xlsx"});
    EXPECT_TRUE(done);
    const std::string question =
        "Файл \"" + (folder_ / "old.xlsx").string() + "\" уже существует. Заменить его?";
    // take() returns every recorded question in order, each with its answer.
    EXPECT_EQ(prompter_.take(), (std::vector<std::string>{"question: " + question + " -> no",
                                                          "question: " + question + " -> yes"}));
}

TEST(SuggestedFile, TheProjectsNameOrProject) {
    struct Case {
        const char* project;
        const char* file;
    };
    // An empty project name falls back to "Проект", and slashes and backslashes become
    // underscores: "a/b\\c" gives "a_b_c.pdf".
    for (const Case& c :
         std::vector<Case>{{"Цех 2", "Цех 2.pdf"}, {"", "Проект.pdf"}, {"a/b\\c", "a_b_c.pdf"}}) {
        SCOPED_TRACE(c.project);
        EXPECT_EQ(suggestedFile("/tmp", text::w(c.project), pdfFile()), fs::path("/tmp") / c.file);
    }
}

// An application that cannot be started, or that fails later.
class FailingSpreadsheet final : public Spreadsheet {
  public:
    explicit FailingSpreadsheet(bool atStart) : atStart_(atStart) {}
    void createApplication() override {
        // Throwing here stands for a start failure; with atStart false, start succeeds and
        // openWorkbook throws instead, which is a later failure.
        if (atStart_) throw SpreadsheetError(text::w("Не удаётся запустить LibreOffice Calc"));
    }
    void openWorkbook(const fs::path&) override { throw SpreadsheetError(text::w("Нет шаблона.")); }
    // The remaining calls do nothing, because exportProject never gets past openWorkbook.
    void setVisible(bool) override {}
    void setCellValue(int, int, const std::string&) override {}
    void setCellNumberFormat(int, int, const std::string&) override {}
    void setRangeHorizontalAlignment(const std::string&, const std::string&, int) override {}

  private:
    bool atStart_;
};

TEST(ExportOrOfferFile, AnApplicationThatCannotStartOffersTheFileInstead) {
    struct Case {
        const char* name;
        bool failsAtStart;
        std::optional<bool> answer;  // none: no question
        bool saved;
    };
    const std::vector<Case> cases = {
        {"cannot start, the user takes the file", true, true, true},
        {"cannot start, the user declines", true, false, false},
        {"a later failure is an error, not an offer", false, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::StrictPrompter prompter;
        // An answer is queued only for the cases that expect a question.
        if (c.answer) prompter.queue(*c.answer);
        bool saved = false;
        const auto exportAction = [&] {
            FailingSpreadsheet sheet(c.failsAtStart);
            // The sheet is created inside the action, so each run of the action starts a fresh
            // spreadsheet.
            exportProject(sheet, "/nowhere", {});
        };
        if (c.answer) {
            // The question is the start error's message followed by "Сохранить в файл .xlsx?";
            // only a yes runs the save callback.
            exportOrOfferFile(prompter, exportAction, [&] { saved = true; });
            EXPECT_EQ(prompter.take(),
                      std::vector<std::string>{
                          "question: Не удаётся запустить LibreOffice Calc. Сохранить в файл .xlsx? -> " +
                          std::string(*c.answer ? "yes" : "no")});
        } else {
            // A failure after start is rethrown as SpreadsheetError, no question is asked, and the
            // save callback is never run.
            EXPECT_THROW(exportOrOfferFile(prompter, exportAction, [&] { saved = true; }), SpreadsheetError);
        }
        EXPECT_EQ(saved, c.saved);
    }
}

}  // namespace
}  // namespace brenvoll::excel
