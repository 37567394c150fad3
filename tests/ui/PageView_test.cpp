// Large pages: a page too large to show whole ends with a note, text without a blank is broken into lines,
// and the text window gets the same lines. How long they take to show: bench/ui/page_bench.
#include "gui/browser/PageViewLoader.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QTextEdit>
#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "core/browser/PageLimits.h"
#include "core/store/CatalogStore.h"

namespace brenvoll::ui {
namespace {
namespace fs = std::filesystem;

// Shared state: a catalog store in a temporary folder, a read-only text box, and the loader that
// fills the box. The six picture slots are left null.
class PageView : public ::testing::Test {
  protected:
    // Shown at a fixed size so that layout and grab work on a real width.
    PageView() {
        box.setReadOnly(true);
        box.resize(780, 240);
        box.show();
    }
    // Reads the page file and paints the page box once.
    void show(const std::string& rtf) {
        // The page lives under the catalog folder 0_TELVA, and the loader gets its path relative
        // to that folder, with a backslash.
        const fs::path file = folder / "0_TELVA" / "Text" / "page.rtf";
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << rtf;
        loader.loadText("Text\\page.rtf");
        // Forcing the layout and a grab makes the loaded text actually laid out and painted, not
        // only set.
        box.document()->documentLayout()->documentSize();
        box.grab();
    }

    testing::TempFolder folder{"pages"};
    store::CatalogStore store{folder.path()};
    QTextEdit box;
    std::array<QLabel*, 6> pictures{};
    PageViewLoader loader{store, &box, pictures};
};

TEST_F(PageView, AnyPageShowsCutWithANoteWhereItIsTooLarge) {
    struct Case {
        const char* name;
        std::string body;
        bool cut;
    };
    std::string words, paragraphs;
    while (words.size() < 5u << 20) words += "word ";
    for (int i = 0; i < 200000; ++i) paragraphs += "line " + std::to_string(i) + "\\par\n";
    const Case cases[] = {
        {"one line of 200 KB without a blank", std::string(200 << 10, 'x'), true},
        {"one line of 1 MB without a blank", std::string(1 << 20, 'x'), true},
        {"one line of 5 MB of words", words, true},
        {"200 000 short paragraphs", paragraphs, true},
        {"a page of ordinary size", "Лоток прокатный\\par " + std::string(5000, 'y') + "\\par", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each body is wrapped in a minimal RTF header.
        show("{\\rtf1\\ansi " + c.body + "}");
        const QStringList& lines = loader.plainLines();
        ASSERT_FALSE(lines.isEmpty());
        // kPageCutNote is UTF-8 bytes. The note is the last plain line exactly when the case
        // expects a cut.
        EXPECT_EQ(
            lines.back() == QString::fromUtf8(browser::kPageCutNote.data(), browser::kPageCutNote.size()),
            c.cut)
            << "the note says that the page is not shown whole";
        EXPECT_EQ(box.toPlainText().endsWith(
                      QString::fromUtf8(browser::kPageCutNote.data(), browser::kPageCutNote.size())),
                  c.cut);
        // Splitting on blanks, no piece may exceed 1000 characters, so even the ordinary page's
        // 5000 y's must come out broken.
        for (const QString& line : lines)
            for (const QString& word : line.split(QLatin1Char(' ')))
                EXPECT_LE(word.size(), 1000) << "text without a blank is broken into lines";
    }
}

}  // namespace
}  // namespace brenvoll::ui
