/*
 * Runs the catalog consistency check. CheckCatalogReport loads the contents tree into the
 * Checker's store, then calls each pass in a fixed order: product lists, picker sources, node
 * fields, load figures, page files, kit folders and wizard files. Every pass appends CheckProblem
 * entries to the Checker's shared problems vector. loadLists has to run first, because it installs
 * every product list in the store, padded to the tree's length, and fills lastByLogicCode, which
 * the later passes read through Entry and byLogicCode. The Checker caches file existence and
 * parsed kit files, so a file wanted by several passes is read once and reported missing once.
 */
#include "core/check/CatalogCheck.h"

#include <algorithm>
#include <fstream>

#include "core/check/CatalogCheckInternal.h"
#include "core/text/Cp1251.h"
#include "core/text/Errors.h"
#include "core/text/Fields.h"
#include "core/text/FileNames.h"
#include "core/text/ListFile.h"
#include "core/wizard/Lines.h"

namespace brenvoll::store {
namespace fs = std::filesystem;

namespace check {

std::string shown(const std::string& relative) {
    // The path is converted to UTF-8 before the separators are swapped, and '\\' never occurs
    // inside a UTF-8 multi-byte sequence, so only real separators change.
    std::string out = text::toUtf8(relative);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

void Checker::report(const std::string& relative, int line, const std::string& what) {
    // Problems keep the order of the calls and nothing sorts them later, so the order of the
    // passes in CheckCatalogReport is the order of the report.
    problems.push_back({shown(relative), line, what});
}

void Checker::reportError(const std::string& relative, const AppError& error) {
    const auto* level = dynamic_cast<const text::TreeLevelError*>(&error);
    report(relative, level ? level->line() : 0, text::toUtf8(error.message()));
}

bool Checker::fileExists(const std::string& relative) {
    // The cache keeps negative results too, so a file needed by many trays is probed only once.
    auto found = exists_.find(relative);
    if (found != exists_.end()) return found->second;
    bool ok = false;
    // An AppError raised while resolving or opening the path is caught and leaves ok false, so the
    // file counts as absent.
    try {
        std::ifstream in(store.hostPath(relative), std::ios::binary);
        // The file must open and also be a regular file, so a directory with that name counts as
        // missing.
        ok = in.good() && fs::is_regular_file(store.hostPath(relative));
    } catch (const AppError&) {
    }
    return exists_[relative] = ok;
}

bool Checker::requireFile(const std::string& relative, const std::string& neededBy) {
    if (fileExists(relative)) return true;
    // insert(...).second is true only on the first call for a path, so only the first neededBy
    // appears in the message. Kit folders pass an empty neededBy, which leaves the message ending
    // in "needed by ".
    if (reportedMissing_.insert(relative).second) report(relative, 0, "missing; needed by " + neededBy);
    return false;
}

const std::vector<std::string>* Checker::kitFile(const std::string& relative, const std::string& neededBy) {
    auto found = kits_.find(relative);
    // A parse result is cached whether or not it succeeded, so an unreadable file is reported once
    // and every later caller gets nullptr.
    if (found == kits_.end()) {
        std::optional<std::vector<std::string>> entries;
        if (requireFile(relative, neededBy)) {
            try {
                // LoadTreeFile throws before entries is emplaced, so a failed load leaves entries
                // as nullopt.
                auto lines = store.LoadTreeFile(relative);
                entries.emplace();
                for (size_t i = 0; i < lines.size(); ++i) {
                    // A level above 0 means the line began with indentation. The text is still
                    // kept, so the entry remains usable.
                    if (lines[i].level > 0)
                        report(relative, static_cast<int>(i + 1), "entry starts with a blank or TAB");
                    entries->push_back(lines[i].text);
                }
            } catch (const AppError& e) {
                reportError(relative, e);
            }
        }
        found = kits_.emplace(relative, std::move(entries)).first;
    }
    // The pointer refers to the value inside a std::map node, and map nodes do not move when other
    // keys are inserted, so it stays valid as long as the Checker lives.
    return found->second ? &*found->second : nullptr;
}

std::optional<int> Checker::byLogicCode(const std::string& code) const {
    auto found = lastByLogicCode.find(code);
    // An empty code never matches, whatever the map holds.
    if (code.empty() || found == lastByLogicCode.end()) return std::nullopt;
    return found->second;
}

namespace {

// Pairs a List id with the name of its file under Structure.
struct ListFile {
    List list;
    const char* file;
};

// In the order start-up reads them.
const ListFile kProductLists[] = {
    {List::TV_Cod, "FileTVCod"},     {List::TV_Cod1, "FileTVCod1"},   {List::TV_Name, "FileTVName"},
    {List::TV_Izm, "FileTVIzm"},     {List::TV_Ves, "FileTVW"},       {List::TV_Dlina, "FileTVL"},
    {List::TV_Prise, "FileTVP"},     {List::TV_Vid, "FileTVVid"},     {List::TV_Volume, "FileTVVol"},
    {List::TV_Path_T1, "FileTVPT1"}, {List::TV_Path_T2, "FileTVPT2"}, {List::TV_Path_T3, "FileTVPT3"},
    {List::TV_Path_T4, "FileTVPT4"}, {List::TV_Path_T5, "FileTVPT5"}, {List::TV_Path_T6, "FileTVPT6"},
    {List::TV_Path_P1, "FileTVPP1"}, {List::TV_Path_P2, "FileTVPP2"}, {List::TV_Path_P3, "FileTVPP3"},
    {List::TV_Path_P4, "FileTVPP4"}, {List::TV_Path_P5, "FileTVPP5"}, {List::TV_Path_P6, "FileTVPP6"},
    {List::TV_Logik1, "FileTVL1"},   {List::TV_Logik2, "FileTVL2"},   {List::TV_N_Pict, "FileTVNPict"}};

std::string structure(const std::string& name) {
    // For example, structure("FileTVL1") gives "Structure\FileTVL1", the backslash form that
    // report and the store expect.
    return "Structure\\" + name;
}
std::string q(const std::string& cp1251) {
    return "\"" + text::toUtf8(cp1251) + "\"";
}

// Every product list has one entry per contents node; a list of another length is reported and then
// padded or cut so that the later passes can read every node.
void loadLists(Checker& c) {
    // The tree was installed by CheckCatalogReport before this pass, so n is its node count.
    const int n = c.store.nodeCount();
    for (const auto& [list, file] : kProductLists) {
        std::vector<std::string> entries;
        try {
            auto lines = c.store.LoadTreeFile(structure(file));
            for (size_t i = 0; i < lines.size(); ++i) {
                if (lines[i].level > 0)
                    c.report(structure(file), static_cast<int>(i + 1),
                             "entry starts with a blank or TAB (read as a nesting level)");
                entries.push_back(lines[i].text);
            }
            if (static_cast<int>(entries.size()) != n)
                c.report(structure(file), 0,
                         "has " + std::to_string(entries.size()) + " entries, the contents tree " +
                             std::to_string(n));
        } catch (const AppError& e) {
            c.reportError(structure(file), e);
        }
        // After resize every list has exactly n entries, even when loading threw (then all of them
        // are empty), so Entry(list, k) has a value for every node.
        entries.resize(static_cast<size_t>(n));
        c.store.setList(list, std::move(entries));
    }
    // The logic code is columns 1-20 of the FileTVL1 entry. A later node with the same code
    // overwrites an earlier one: if nodes 3 and 9 both carry "ABC", byLogicCode("ABC") gives 9.
    for (int k = 0; k < n; ++k) {
        const std::string logicCode = text::fixedField(c.store.Entry(List::TV_Logik1, k), 1, 20);
        if (!logicCode.empty()) c.lastByLogicCode[logicCode] = k;
    }
}

void checkPickerSources(Checker& c) {
    const int n = c.store.nodeCount();
    for (const char* file : {"FileKod", "FileName"}) {
        std::vector<std::string> entries;
        try {
            entries = c.store.LoadPlainFile(structure(file));
        } catch (const AppError& e) {
            c.reportError(structure(file), e);
            continue;
        }
        // Only surplus entries are reported here. A short file is reported through the comparisons
        // below, which stop at its end.
        if (static_cast<int>(entries.size()) > n) {
            // Loading stops at the first entry past the tree, and the picker keeps only those before it.
            const bool blankTail = std::all_of(entries.begin() + n, entries.end(),
                                               [](const std::string& entry) { return entry.empty(); });
            // Line n + 1 is the first entry past the tree, where loading stops.
            c.report(structure(file), n + 1,
                     "has " + std::to_string(entries.size()) + " entries, the contents tree " +
                         std::to_string(n) + ": loading stops here" +
                         (blankTail ? " (a blank line at the end of the file)" : ""));
        }
        const bool codes = std::string(file) == "FileKod";
        // The loop runs to the shorter of the tree and the file, and compares products only.
        for (int k = 0; k < std::min(n, static_cast<int>(entries.size())); ++k) {
            if (!c.store.IsProduct(k)) continue;
            const std::string expected = codes ? c.code(k) : std::string(c.store.caption(k));
            if (entries[k] != expected)
                c.report(
                    structure(file), k + 1,
                    q(entries[k]) + " differs from " + (codes ? "the code " : "the caption ") + q(expected));
        }
    }
    for (int t = 1; t <= 6; ++t) {
        // Tab 1 has no suffix, so the files checked are FileText.txt and FilePicture.txt, then
        // FileText2.txt through FileText6.txt and the matching picture files.
        const std::string suffix = t == 1 ? "" : std::to_string(t);
        for (const std::string stem : {"FileText", "FilePicture"}) {
            const std::string file = structure(stem + suffix + ".txt");
            try {
                if (static_cast<int>(c.store.LoadPlainFile(file).size()) != n)
                    c.report(file, 0, "is not as long as the contents tree");
            } catch (const AppError& e) {
                c.reportError(file, e);
            }
        }
    }
    for (const char* file : {"FileEspecialy.txt", "FileNFoto.txt"}) {
        try {
            auto lines = c.store.LoadPlainFile(structure(file));
            // The first line must be exactly one character from '1' to '6'. An empty file, "12" or
            // "0" is reported.
            if (lines.empty() || lines[0].size() != 1 || lines[0][0] < '1' || lines[0][0] > '6')
                c.report(structure(file), 1, "first line is not a number of picture tabs 1 to 6");
        } catch (const AppError& e) {
            c.reportError(structure(file), e);
        }
    }
}

void checkNodes(Checker& c) {
    const int n = c.store.nodeCount();
    for (int k = 0; k < n; ++k) {
        const std::string count(c.store.Entry(List::TV_N_Pict, k));
        // The count must be a single digit from 1 to 6. The check covers every node, not only
        // products.
        if (count.size() != 1 || count[0] < '1' || count[0] > '6')
            c.report(structure("FileTVNPict"), k + 1, "picture count " + q(count) + " is not 1 to 6");
        const std::string logicCode = text::fixedField(c.store.Entry(List::TV_Logik1, k), 1, 20);
        // The logic code must equal the article code for every node. The name check below applies
        // only to products.
        if (logicCode != c.code(k))
            c.report(structure("FileTVL1"), k + 1,
                     "logic code " + q(logicCode) + " differs from the article code " + q(c.code(k)));
        if (c.store.IsProduct(k) && c.store.Entry(List::TV_Name, k) != c.store.caption(k))
            c.report(structure("FileTVName"), k + 1,
                     "name differs from the caption " + q(std::string(c.store.caption(k))));
    }
}

// What a page file must start with to be shown: RTF for texts, JPEG or BMP for pictures.
std::string pageFileProblem(Checker& c, const std::string& path, bool picture) {
    // An unreadable file stops here, before any attempt to open it again.
    if (!c.fileExists(path)) return "names " + q(path) + ", which cannot be read";
    std::ifstream in(c.store.hostPath(path), std::ios::binary);
    char head[5] = {};
    in.read(head, 5);
    // gcount gives the number of bytes actually read, so a 3-byte file yields a 3-character start
    // and fails both checks.
    const std::string start(head, static_cast<size_t>(in.gcount()));
    if (picture) {
        // The code tests the standard file signatures: a JPEG begins with bytes FF D8 and a BMP
        // begins with "BM".
        const bool jpeg = start.size() >= 2 && static_cast<unsigned char>(start[0]) == 0xFF &&
                          static_cast<unsigned char>(start[1]) == 0xD8;
        const bool bmp = start.rfind("BM", 0) == 0;
        if (!jpeg && !bmp) return "names " + q(path) + ", which is not a JPEG or BMP picture";
    } else if (start != "{\\rtf") {
        return "names " + q(path) + ", which is not an RTF text";
    }
    // An empty string means the file is fine.
    return {};
}

void checkPages(Checker& c) {
    const int n = c.store.nodeCount();
    // The verdicts map is shared by all lists. The "T" or "P" prefix keeps a path's text verdict
    // apart from its picture verdict: "Ta.jpg" and "Pa.jpg" are separate keys.
    std::map<std::string, std::string> verdicts;
    for (const auto& [list, file] : kProductLists) {
        // Range comparisons on List select the six text-page and six picture-page lists from
        // kProductLists, and every other list is skipped.
        const bool text = list >= List::TV_Path_T1 && list <= List::TV_Path_T6;
        const bool picture = list >= List::TV_Path_P1 && list <= List::TV_Path_P6;
        if (!text && !picture) continue;
        // Reports are deduplicated per list, so a bad file named in two lists is reported once in
        // each.
        std::set<std::string> reported;
        for (int k = 0; k < n; ++k) {
            const std::string path(c.store.Entry(list, k));
            const std::string key = (picture ? "P" : "T") + path;
            auto found = verdicts.find(key);
            if (found == verdicts.end())
                found = verdicts.emplace(key, pageFileProblem(c, path, picture)).first;
            // One report per file and list is enough to find the fault.
            if (!found->second.empty() && reported.insert(path).second)
                c.report(structure(file), k + 1, found->second);
        }
    }
}

void checkKitFolders(Checker& c) {
    for (const char* folder : {"Svm", "Krep", "Akses", "Podv", "Kmpl"}) {
        const fs::path dir = c.store.hostPath(structure(folder));
        // A missing kit folder is not a problem and is skipped silently.
        if (!fs::is_directory(dir)) continue;
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.is_regular_file()) names.push_back(text::utf8FromPath(entry.path().filename()));
        // The names are sorted so that report order does not depend on the order of directory
        // iteration.
        std::sort(names.begin(), names.end());
        // Entries in Svm are compared against logic codes. Entries in the other folders are
        // compared against article codes and must also carry a quantity.
        const bool isList = std::string(folder) == "Svm";
        for (const auto& name : names) {
            // The UTF-8 file name is converted back to Windows-1251 so that the path matches the
            // store's form and the keys of kitFile's cache.
            const std::string relative = structure(folder) + "\\" + text::fromUtf8Lossy(name);
            const auto* entries = c.kitFile(relative, "");
            // A null result means the file could not be read, and kitFile has already reported it.
            if (!entries) continue;
            for (size_t i = 0; i < entries->size(); ++i) {
                const std::string& entry = (*entries)[i];
                const int line = static_cast<int>(i + 1);
                const std::string code = wizard::KitEntryCode(entry);
                if (code.empty()) {
                    // An entry without a code skips the lookup and quantity checks.
                    c.report(relative, line, "entry without a code");
                    continue;
                }
                if (isList ? !c.byLogicCode(code) : !c.store.FindByCode(code))
                    c.report(relative, line, "code " + q(code) + " is not in the catalog");
                if (isList) continue;
                try {
                    // The parsed quantity is discarded. Only whether KitEntryQty throws
                    // ConversionError matters here.
                    wizard::KitEntryQty(entry);
                } catch (const ConversionError&) {
                    c.report(relative, line, "no whole per-unit quantity in columns 78-80");
                }
            }
        }
    }
}

}  // namespace
}  // namespace check

CheckReport CheckCatalogReport(const fs::path& appDir) {
    check::Checker c(appDir);
    CheckReport report;
    try {
        // Every pass depends on nodeCount, so the tree must load first.
        c.store.setTree(c.store.LoadTreeFile("Structure\\FileTreeView"));
    } catch (const AppError& e) {
        c.reportError("Structure\\FileTreeView", e);
        // On failure this is the only problem returned, and nodes and products stay 0.
        report.problems = std::move(c.problems);
        return report;
    }
    check::loadLists(c);
    report.nodes = c.store.nodeCount();
    for (int k = 0; k < report.nodes; ++k)
        if (c.store.IsProduct(k)) ++report.products;
    check::checkPickerSources(c);
    check::checkNodes(c);
    // checkLoadFigures reads product kinds through field, so it must run after loadLists.
    check::checkLoadFigures(c);
    check::checkPages(c);
    check::checkKitFolders(c);
    // The wizard pass comes last and reuses kitFile's cache, so kit files already reported by
    // checkKitFolders are not reported again.
    check::checkWizardFiles(c);
    report.problems = std::move(c.problems);
    return report;
}

std::vector<CheckProblem> CheckCatalog(const fs::path& appDir) {
    // Gives only the problems and drops the node and product counts.
    return CheckCatalogReport(appDir).problems;
}

}  // namespace brenvoll::store
