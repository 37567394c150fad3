/*
 * Tests the catalog consistency check and the brenvoll-check command built on it. MiniCatalog
 * writes a small catalog that passes into a temporary folder: under 0_TELVA/Structure, one list
 * file per catalog field with one line per tree node, plus kit lists, settings files and page
 * files. Each fault case alters either the in-memory source before writing or the generated lists
 * through a patch. It then expects the first reported problem at a given file and line. The
 * command tests give argument lists to the parser and to runCheckCommand with string streams, and
 * check exit statuses 0, 1 and 2 and which output each message reaches.
 */
#include "core/check/CatalogCheck.h"

#include <gtest/gtest.h>

#include <sstream>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "TempFolder.h"
#include "core/check/CheckCommand.h"
#include "core/text/Cp1251.h"
#include "core/text/Fields.h"

namespace {
namespace fs = std::filesystem;
using brenvoll::store::CheckCatalog;
using brenvoll::store::CheckProblem;
using brenvoll::text::w;

// A kit line as the wizard reads it: code, "__", name, "_" to column 77, quantity right-aligned in 78-80.
std::string kitLine(const std::string& code, const std::string& name, const std::string& qty) {
    // The left part, code then "__" then name, is padded with underscores to 77 bytes, and the
    // quantity is right-aligned in three bytes. For example, quantity "8" becomes two spaces and
    // "8". The left part may be at most 77 bytes and the quantity at most 3, since both padding
    // sizes are computed by subtraction.
    std::string left = code + "__" + name;
    left.append(77 - left.size(), '_');
    return left + std::string(3 - qty.size(), ' ') + qty + " " + w("Шт");
}

// Code, kind and type each take 20 bytes, giving a 60-byte record. Keys, when given, start at
// offset 80 after padding.
std::string logic(const std::string& code, const char* kind, const char* type, const std::string& keys = {}) {
    std::string record = brenvoll::text::padRight(code, 20) + brenvoll::text::padRight(w(kind), 20) +
                         brenvoll::text::padRight(w(type), 20);
    if (!keys.empty()) record = brenvoll::text::padRight(record, 80) + keys;
    return record;
}

using Files = std::map<std::string, std::vector<std::string>>;  // list file under 0_TELVA → entries

// One tree node as the list files need it; an empty code marks the heading. length defaults to
// "0", and the tray below gives "3".
struct Node {
    std::string caption, code, unit, logic, picture = "Picture\\p.jpg", text = "Text\\p.rtf";
    std::string length = "0";
};

// The smallest catalog the check passes: a heading, a rolled tray, its connector and a bolt, the tray's
// compatibility list, the connection kit and every page file. A case changes one thing before writing.
struct MiniCatalog {
    std::vector<Node> nodes = {
        {w("Лотки"), "", "", "", "BLANK\\Pict_BLANK.jpg", "BLANK\\Text_BLANK.rtf"},
        {w("Лоток 100"), "T-100.50", w("М"), logic("T-100.50", "Лоток", "Прокатный", "P50  H50"),
         "Picture\\p.jpg", "Text\\p.rtf", "3"},
        {w("Соединитель"), "C-1", w("Шт"), logic("C-1", "Соединитель", "Прокатный")},
        {w("Болт"), "B-1", w("Шт"), logic("B-1", "Метиз", "")}};
    // The tray's compatibility list is named by the tray's code and lists the connector. The
    // connection kit is named by the connector's code and P50, one of the tray's keys, and holds
    // two kit lines.
    Files kits = {
        {"Structure/Svm/T-100.50", {"C-1__" + w("Соединитель")}},
        {"Structure/Krep/C-1_P50", {kitLine("C-1", w("Соединитель"), "2"), kitLine("B-1", w("Болт"), "8")}}};
    // Page file contents that the check accepts. A case replacing a picture with "GIF89a" turns it
    // into a problem. Pictur0/p.jpg is the picture the check asks for on the tray, as the "wizard
    // picture missing" case shows.
    std::map<std::string, std::string> files = {{"BLANK/Text_BLANK.rtf", "{\\rtf1\\ansi }"},
                                                {"Text/p.rtf", "{\\rtf1\\ansi }"},
                                                {"BLANK/Pict_BLANK.jpg", "\xFF\xD8\xFF\xE0"},
                                                {"Picture/p.jpg", "\xFF\xD8\xFF\xE0"},
                                                {"Pictur0/p.jpg", "\xFF\xD8\xFF\xE0"}};

    // The kits are copied first and one entry per node is appended to each field list, so line k
    // of every list belongs to node k. Products get a FileTVCod1 entry of "1" plus their index,
    // and the heading an empty one. Only tab 1 points at the node's own page files; tabs 2 to 6
    // point at the blank ones.
    Files lists() const {
        Files out = kits;
        auto add = [&](const std::string& file, const std::string& entry) {
            out["Structure/" + file].push_back(entry);
        };
        for (size_t k = 0; k < nodes.size(); ++k) {
            const Node& n = nodes[k];
            // Only the first node is written without a leading tab, which puts the heading at
            // level 0 and the products at level 1.
            out["Structure/FileTreeView"].push_back((k ? "\t" : "") + n.caption);
            for (const char* f : {"FileTVCod", "FileKod"}) add(f, n.code);
            for (const char* f : {"FileTVName", "FileName"}) add(f, n.caption);
            add("FileTVCod1", n.code.empty() ? "" : "1" + std::to_string(k));
            add("FileTVIzm", n.unit);
            add("FileTVL", n.length);
            add("FileTVL1", n.logic);
            add("FileTVNPict", "1");
            for (const char* f : {"FileTVW", "FileTVP", "FileTVVid", "FileTVVol", "FileTVL2"}) add(f, "0");
            for (int t = 1; t <= 6; ++t) {
                const std::string tab = std::to_string(t), suffix = t == 1 ? "" : tab;
                add("FileTVPT" + tab, t == 1 ? n.text : "BLANK\\Text_BLANK.rtf");
                add("FileTVPP" + tab, t == 1 ? n.picture : "BLANK\\Pict_BLANK.jpg");
                add("FileText" + suffix + ".txt", "0_TELVA\\x");
                add("FilePicture" + suffix + ".txt", "0_TELVA\\x");
            }
        }
        // The two settings files get one line each, written once after the node loop rather than
        // per node.
        add("FileEspecialy.txt", "6");
        add("FileNFoto.txt", "1");
        return out;
    }

    // 0_TELVA is removed first so that no file from an earlier write remains. The patch is then
    // applied to the generated lists, which are written as CRLF-terminated lines. The page files
    // are written after the lists, so a patch cannot remove them; cases use the source instead.
    fs::path write(const std::function<void(Files&)>& patch = {}) const {
        const fs::path app = folder.path();
        fs::remove_all(app / "0_TELVA");
        auto put = [&](const fs::path& file, const std::string& bytes) {
            fs::create_directories(file.parent_path());
            std::ofstream(file, std::ios::binary) << bytes;
        };
        Files all = lists();
        if (patch) patch(all);
        for (const auto& [name, entries] : all) {
            std::string bytes;
            for (const auto& e : entries) bytes += e + "\r\n";
            put(app / "0_TELVA" / name, bytes);
        }
        for (const auto& [name, bytes] : files) put(app / "0_TELVA" / name, bytes);
        return app;
    }

    brenvoll::testing::TempFolder folder{"check"};
};

// Each problem found is reported as its own failure with file, line and message.
TEST(CatalogCheck, ConsistentCatalogHasNoProblems) {
    const auto problems = CheckCatalog(MiniCatalog().write());
    for (const auto& p : problems) ADD_FAILURE() << p.file << ":" << p.line << ": " << p.what;
}

TEST(CatalogCheck, ReportsEachFaultAtItsFileAndLine) {
    struct Case {
        const char* name;
        std::function<void(MiniCatalog&)> changeSource;  // or
        std::function<void(Files&)> changeFiles;
        CheckProblem expected;  // what: a part of the message
    };
    const Case cases[] = {
        {"list shorter than the tree",
         {},
         [](Files& f) { f["Structure/FileTVVid"].pop_back(); },
         {"Structure/FileTVVid", 0, "has 3 entries, the contents tree 4"}},
        {"missing list file",
         {},
         [](Files& f) { f.erase("Structure/FileTVVol"); },
         {"Structure/FileTVVol", 0, ""}},
        {"entry read as a level",
         {},
         [](Files& f) { f["Structure/FileTVCod1"][2] = " 200"; },
         {"Structure/FileTVCod1", 3, "starts with a blank"}},
        {"contents tree deepened by two levels",
         {},
         [](Files& f) { f["Structure/FileTreeView"][2] = "\t\t\t" + f["Structure/FileTreeView"][2]; },
         {"Structure/FileTreeView", 3, "3"}},
        {"kit entry deepened by two levels",
         {},
         [](Files& f) { f["Structure/Krep/C-1_P50"][1] = "\t\t" + kitLine("B-1", w("Болт"), "8"); },
         {"Structure/Krep/C-1_P50", 2, ""}},
        {"picture count out of range",
         {},
         [](Files& f) { f["Structure/FileTVNPict"][3] = "7"; },
         {"Structure/FileTVNPict", 4, "picture count \"7\""}},
        {"page text missing",
         [](MiniCatalog& c) { c.files.erase("Text/p.rtf"); },
         {},
         {"Structure/FileTVPT1", 2, "cannot be read"}},
        {"picture that is no picture",
         [](MiniCatalog& c) { c.files["Picture/p.jpg"] = "GIF89a"; },
         {},
         {"Structure/FileTVPP1", 2, "not a JPEG or BMP"}},
        {"logic code differs from the code",
         [](MiniCatalog& c) { c.nodes[3].logic = logic("B-2", "Метиз", ""); },
         {},
         {"Structure/FileTVL1", 4, "differs from the article code \"B-1\""}},
        {"picker code differs",
         {},
         [](Files& f) { f["Structure/FileKod"][2] = "C-9"; },
         {"Structure/FileKod", 3, "C-9"}},
        {"picker source ending in a blank line",
         {},
         [](Files& f) { f["Structure/FileName"].push_back(""); },
         {"Structure/FileName", 5, "has 5 entries, the contents tree 4: loading stops here (a blank line"}},
        {"bad settings line",
         {},
         [](Files& f) { f["Structure/FileNFoto.txt"] = {"0"}; },
         {"Structure/FileNFoto.txt", 1, "picture tabs"}},
        {"kit quantity outside columns 78-80",
         {},
         [](Files& f) { f["Structure/Krep/C-1_P50"][1] = "B-1__" + w("Болт") + "   8"; },
         {"Structure/Krep/C-1_P50", 2, "columns 78-80"}},
        {"kit code not in the catalog",
         {},
         [](Files& f) { f["Structure/Krep/C-1_P50"][1] = kitLine("B-7", w("Болт"), "8"); },
         {"Structure/Krep/C-1_P50", 2, "\"B-7\" is not in the catalog"}},
        {"tray without compatibility list",
         {},
         [](Files& f) { f.erase("Structure/Svm/T-100.50"); },
         {"Structure/Svm/T-100.50", 0, "needed by tray \"T-100.50\""}},
        {"connection kit missing",
         {},
         [](Files& f) { f.erase("Structure/Krep/C-1_P50"); },
         {"Structure/Krep/C-1_P50", 0, "missing"}},
        {"wizard picture missing",
         [](MiniCatalog& c) { c.files.erase("Pictur0/p.jpg"); },
         {},
         {"Pictur0/p.jpg", 0, "picture of \"T-100.50\""}},
        {"load figure that is no number",
         {},
         [](Files& f) {
             f["Structure/FileTVNagr"] = {"", "1,5=100 2,0=75", "", "80 kg"};
         },
         {"Structure/FileTVNagr", 4, "load \"80 kg\" is not a number"}},
        {"load figures whose spans do not increase",
         {},
         [](Files& f) {
             // The tray's pairs use decimal commas, and the span goes from 2,0 down to 1,5.
             f["Structure/FileTVNagr"] = {"", "2,0=75 1,5=100", "", ""};
         },
         {"Structure/FileTVNagr", 2, "spans must increase"}},
        {"a tray rated in kg, not by span",
         {},
         [](Files& f) {
             f["Structure/FileTVNagr"] = {"", "80", "", ""};
         },
         {"Structure/FileTVNagr", 2, "a tray's figures are SPAN=LOAD pairs"}},
        {"spans on a product that is no tray",
         {},
         [](Files& f) {
             f["Structure/FileTVNagr"] = {"", "", "1,5=100", ""};
         },
         {"Structure/FileTVNagr", 3, "spans belong to trays"}},
        {"load figures shorter than the tree",
         {},
         [](Files& f) {
             f["Structure/FileTVNagr"] = {"", "1,5=100 2,0=75"};
         },
         {"Structure/FileTVNagr", 0, "has 2 entries, the contents tree 4"}},
        {"wire tray without virtual-corner kits",
         [](MiniCatalog& c) { c.nodes[1].logic = logic("T-100.50", "Лоток", "Проволочный", "P50  H50"); },
         {},
         {"Structure/Krep/HRQ6_1", 0, "virtual corners"}},
    };
    // A fresh catalog per case, so each change is applied to the passing catalog alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MiniCatalog catalog;
        if (c.changeSource) c.changeSource(catalog);
        const auto problems = CheckCatalog(catalog.write(c.changeFiles));
        // Asserting first keeps front() from being read on an empty result.
        ASSERT_FALSE(problems.empty());
        const auto& p = problems.front();
        EXPECT_EQ(p.file, c.expected.file);
        EXPECT_EQ(p.line, c.expected.line);
        EXPECT_NE(p.what.find(c.expected.what), std::string::npos) << p.what;
    }
}

// Three increasing spans on the tray and a plain decimal-comma figure on the bolt both read, so no
// problem is expected.
TEST(CatalogCheck, LoadFiguresThatReadPass) {
    const auto problems = CheckCatalog(MiniCatalog().write([](Files& f) {
        f["Structure/FileTVNagr"] = {"", "1,0=150 1,5=100 2,0=75", "", "12,5"};
    }));
    for (const auto& p : problems) ADD_FAILURE() << p.file << ":" << p.line << ": " << p.what;
}

// A ladder tray gets a fifth node, a hanger base whose logic record carries more text at offsets
// 60, 80 and 100. The base is added to the tray's compatibility list. Exactly one problem is
// expected, reported at that list.
TEST(CatalogCheck, AssembledHangerVariantWithoutKitForLadderTrays) {
    MiniCatalog c;
    c.nodes[1].logic = logic("T-100.50", "Лоток", "Лестничный", "P50  H50");
    std::string base = brenvoll::text::padRight(logic("S-1", "Подвес", "Напольный") + w("Сборный"), 80);
    base = brenvoll::text::padRight(base + w("Основа"), 100) + w("Суппорт напольный");
    c.nodes.push_back({w("Основа суппорта"), "S-1", w("Шт"), base});
    c.kits["Structure/Svm/T-100.50"].push_back("S-1__" + w("Основа суппорта"));
    const auto problems = CheckCatalog(c.write());
    ASSERT_EQ(problems.size(), 1u) << problems.front().file << ": " << problems.front().what;
    EXPECT_EQ(problems[0].file, "Structure/Svm/T-100.50");
    EXPECT_NE(problems[0].what.find("no picture or kit for Лестничный trays"), std::string::npos)
        << problems[0].what;
}

// brenvoll-check's command line: what each argument list asks for.
TEST(CheckCommand, ReadsTheOptionsAndTheFolder) {
    using Action = brenvoll::store::CheckArguments::Action;
    // The order of arguments matters. A help or version flag wins over a folder given before it,
    // and the first of -v and --help decides. An unknown option wins over a later --help, and only
    // the first unknown option is reported. After "--" the next argument is the folder even when
    // it starts with a dash, and a lone "-" is a folder as well.
    struct Case {
        std::vector<std::string> args;
        Action action;
        std::string folder, error;
    };
    const Case cases[] = {
        {{"--help"}, Action::Help, "", ""},
        {{"-h"}, Action::Help, "", ""},
        {{"cat", "--help"}, Action::Help, "", ""},
        {{"--version"}, Action::Version, "", ""},
        {{"-v", "--help"}, Action::Version, "", ""},
        {{"cat"}, Action::Check, "cat", ""},
        {{"-"}, Action::Check, "-", ""},
        {{"--", "--help"}, Action::Check, "--help", ""},
        {{"--", "-x"}, Action::Check, "-x", ""},
        {{}, Action::Wrong, "", "no FOLDER given"},
        {{"a", "b"}, Action::Wrong, "", "unexpected argument b"},
        {{"--frobnicate"}, Action::Wrong, "", "unknown option --frobnicate"},
        {{"--frobnicate", "--help"}, Action::Wrong, "", "unknown option --frobnicate"},
        {{"cat", "-x", "-y"}, Action::Wrong, "", "unknown option -x"},
    };
    for (const auto& c : cases) {
        std::string shown;
        // Brackets make empty and dash-led arguments visible in the trace.
        for (const auto& arg : c.args) shown += "[" + arg + "]";
        SCOPED_TRACE(shown);
        const auto parsed = brenvoll::store::parseCheckArguments(c.args);
        EXPECT_EQ(parsed.action, c.action);
        EXPECT_EQ(parsed.folder, c.folder);
        EXPECT_EQ(parsed.error, c.error);
    }
}

struct CommandRun {
    int status;
    std::string out, err;
};

// Runs the command with version "9.8" and captures the status and both output streams.
CommandRun runCheck(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = brenvoll::store::runCheckCommand(args, "9.8", out, err);
    return {status, out.str(), err.str()};
}

// Help and version both exit with 0 and write nothing to standard error. The help text is exactly
// checkUsage, and the version line is the program name, the version and a newline.
TEST(CheckCommand, HelpAndVersionGoToStandardOutput) {
    const auto help = runCheck({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, brenvoll::store::checkUsage());
    EXPECT_EQ(help.out.rfind("usage: brenvoll-check", 0), 0u) << help.out;
    EXPECT_EQ(help.err, "");
    const auto version = runCheck({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "brenvoll-check 9.8\n");
    EXPECT_EQ(version.err, "");
}

// Wrong arguments exit with 2. Standard error gets the program name with the parser's message,
// followed by the full usage text.
TEST(CheckCommand, WrongArgumentsGetTheUsageOnStandardError) {
    const auto run = runCheck({"--frobnicate"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "brenvoll-check: unknown option --frobnicate\n" + brenvoll::store::checkUsage());
}

// The command accepts either the application folder or its 0_TELVA folder. Both give the same
// one-line summary.
TEST(CheckCommand, AFineCatalogIsCountedOnOneLine) {
    const MiniCatalog catalog;
    const fs::path app = catalog.write();
    for (const fs::path& folder : {app, app / "0_TELVA"}) {
        const auto run = runCheck({folder.string()});
        EXPECT_EQ(run.status, 0) << run.err;
        // A heading and three products.
        EXPECT_EQ(run.out, "catalog is fine: 4 nodes, 3 products\n");
        EXPECT_EQ(run.err, "");
    }
}

TEST(CheckCommand, ProblemsAreListedAndCounted) {
    MiniCatalog catalog;
    catalog.nodes[2].logic = logic("C-2", "Соединитель", "Прокатный");
    const auto run = runCheck({catalog.write().string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out.rfind("Structure/FileTVL1:3: logic code \"C-2\"", 0), 0u) << run.out;
    EXPECT_EQ(run.out.find("catalog is fine"), std::string::npos) << run.out;
    EXPECT_EQ(run.err.substr(run.err.find(' ')), " problem(s)\n");
}

// An existing folder without 0_TELVA is a wrong argument with status 2, not a catalog with
// problems.
TEST(CheckCommand, AFolderWithoutACatalogIsAWrongArgument) {
    const brenvoll::testing::TempFolder empty{"check-empty"};
    const auto run = runCheck({empty.path().string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "brenvoll-check: no catalog folder 0_TELVA in " + empty.path().string() + "\n");
}

}  // namespace
