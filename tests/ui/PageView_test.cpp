// Large pages show at once: the page box shows whatever a page file holds within a second, a page too large
// to show whole ends with a note, and the text window gets the same lines.
#include "browser/ui/PageViewLoader.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QLabel>
#include <QTextEdit>
#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "browser/PageLimits.h"
#include "store/CatalogStore.h"

namespace brenvoll::ui {
namespace {
namespace fs = std::filesystem;

// Sanitizers make everything several times slower; the limit is the program's own in a plain build.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 kLimitMs = 5000;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr qint64 kLimitMs = 5000;
#else
constexpr qint64 kLimitMs = 1000;
#endif
#else
constexpr qint64 kLimitMs = 1000;
#endif

class PageView : public ::testing::Test {
  protected:
    PageView() {
        box.setReadOnly(true);
        box.resize(780, 240);
        box.show();
    }
    // Milliseconds from reading the page file to the first paint of the page box.
    qint64 show(const std::string& rtf) {
        const fs::path file = folder / "0_TELVA" / "Text" / "page.rtf";
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << rtf;
        QElapsedTimer timer;
        timer.start();
        loader.loadText("Text\\page.rtf");
        box.document()->documentLayout()->documentSize();
        box.grab();
        return timer.elapsed();
    }

    testing::TempFolder folder{"pages"};
    store::CatalogStore store{folder.path()};
    QTextEdit box;
    std::array<QLabel*, 6> pictures{};
    PageViewLoader loader{store, &box, pictures};
};

TEST_F(PageView, AnyPageShowsWithinASecond) {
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
        EXPECT_LE(show("{\\rtf1\\ansi " + c.body + "}"), kLimitMs);
        const QStringList& lines = loader.plainLines();
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(
            lines.back() == QString::fromUtf8(browser::kPageCutNote.data(), browser::kPageCutNote.size()),
            c.cut)
            << "the note says that the page is not shown whole";
        EXPECT_EQ(box.toPlainText().endsWith(
                      QString::fromUtf8(browser::kPageCutNote.data(), browser::kPageCutNote.size())),
                  c.cut);
        for (const QString& line : lines)
            for (const QString& word : line.split(QLatin1Char(' ')))
                EXPECT_LE(word.size(), 1000) << "text without a blank is broken into lines";
    }
}

}  // namespace
}  // namespace brenvoll::ui
