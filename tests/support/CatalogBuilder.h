#pragma once
// One way for tests and benchmarks to make a catalog: products in memory (with every field the operations
// read) and, when a test needs files, list files and pictures written under an app folder's 0_TELVA.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/store/CatalogStore.h"
#include "core/text/Cp1251.h"
#include "core/text/Fields.h"

namespace brenvoll::testing {

// Texts are UTF-8 here; the builder writes them as Windows-1251 like a catalog on disk.
struct ProductFields {
    std::string code{};
    std::string name{};    // the caption, also TV_Name
    std::string unit{};    // empty for a heading
    std::string length{};  // TV_Dlina
    std::string weight{};  // TV_Ves, TV_Prise, TV_Volume: per unit of the product's unit
    std::string price{};
    std::string volume{};
    std::string kind{};     // logic columns 21–40
    std::string type{};     // 41–60
    std::string build{};    // 61–80
    std::string role{};     // 81–100 (overrides kit and hanger keys)
    std::string kit{};      // 81–85
    std::string hanger{};   // 86–90
    std::string variant{};  // 101–150
    std::string fixkey{};   // 151–155
    std::string code1{};    // default: "1" + code
    std::string picture{};  // TV_Path_P1, backslash-separated (default "Picture\<code>.jpg")
    int level = 0;
    std::string pictureCount{"1"};  // TV_N_Pict
    std::string load{};             // TV_Nagruzka: "1,0=150 1,5=100" for a tray, "80" for a hanger
};

// The logic record as the catalog writes it: the fields at their fixed columns.
inline std::string logicRecord(const ProductFields& p) {
    std::string record = text::padRight(p.code, 20) + text::padRight(text::w(p.kind), 20) +
                         text::padRight(text::w(p.type), 20) + text::padRight(text::w(p.build), 20);
    if (!p.role.empty())
        record += text::padRight(text::w(p.role), 20);
    else
        record += text::padRight(text::padRight(p.kit, 5) + p.hanger, 20);
    record += text::padRight(text::w(p.variant), 50) + text::w(p.fixkey);
    return text::padRight(record, 155);
}

class CatalogBuilder {
  public:
    // appDir may be empty for a catalog that lives in memory only.
    explicit CatalogBuilder(std::filesystem::path appDir = {}) : appDir_(std::move(appDir)) {}

    // Adds a node; returns its AbsIndex.
    int add(ProductFields p) {
        if (p.code1.empty() && !p.code.empty()) p.code1 = "1" + p.code;
        if (p.picture.empty() && !p.code.empty()) p.picture = "Picture\\" + p.code + ".jpg";
        nodes_.push_back(std::move(p));
        return static_cast<int>(nodes_.size()) - 1;
    }
    int heading(const std::string& caption, int level = 0) { return add({.name = caption, .level = level}); }

    // A file under 0_TELVA (path backslash-separated, UTF-8 lines written as Windows-1251 with CR LF).
    void listFile(const std::string& relativePath, const std::vector<std::string>& lines) {
        std::string bytes;
        for (const auto& line : lines) bytes += text::w(line) + "\r\n";
        rawFile(relativePath, bytes);
    }
    void rawFile(const std::string& relativePath, const std::string& bytes) {
        std::string path = relativePath;
        for (char& c : path)
            if (c == '\\') c = '/';
        const auto host = appDir_ / "0_TELVA" / std::filesystem::u8path(path);
        std::filesystem::create_directories(host.parent_path());
        std::ofstream(host, std::ios::binary) << bytes;
    }

    store::CatalogStore build() const {
        using store::List;
        store::CatalogStore catalog(appDir_);
        if (!appDir_.empty()) std::filesystem::create_directories(appDir_ / "0_TELVA");
        std::vector<text::TreeLine> tree;
        std::vector<std::string> codes, codes1, names, units, lengths, logic, pictures, pictureCounts;
        std::vector<std::string> weights, prices, volumes, loads;
        bool anyLoad = false;
        for (const auto& p : nodes_) {
            tree.push_back({p.level, text::w(p.name)});
            codes.push_back(p.code);
            codes1.push_back(p.code1);
            names.push_back(text::w(p.name));
            units.push_back(text::w(p.unit));
            lengths.push_back(text::w(p.length));
            weights.push_back(p.weight);
            prices.push_back(p.price);
            volumes.push_back(p.volume);
            logic.push_back(p.unit.empty() ? std::string() : logicRecord(p));
            pictures.push_back(text::w(p.picture));
            pictureCounts.push_back(p.pictureCount);
            loads.push_back(p.load);
            anyLoad = anyLoad || !p.load.empty();
        }
        catalog.setTree(tree);
        catalog.setList(List::TV_Cod, codes);
        catalog.setList(List::TV_Cod1, codes1);
        catalog.setList(List::TV_Name, names);
        catalog.setList(List::TV_Izm, units);
        catalog.setList(List::TV_Dlina, lengths);
        catalog.setList(List::TV_Ves, weights);
        catalog.setList(List::TV_Prise, prices);
        catalog.setList(List::TV_Volume, volumes);
        catalog.setList(List::TV_Logik1, logic);
        catalog.setList(List::TV_Path_P1, pictures);
        catalog.setList(List::TV_N_Pict, pictureCounts);
        // Like a catalog without the optional file when no product has a figure.
        if (anyLoad) catalog.setList(List::TV_Nagruzka, loads);
        return catalog;
    }

  private:
    std::filesystem::path appDir_;
    std::vector<ProductFields> nodes_;
};

// A catalog in memory made of these nodes, in order.
inline store::CatalogStore catalogOf(const std::vector<ProductFields>& nodes) {
    CatalogBuilder builder;
    for (const auto& node : nodes) builder.add(node);
    return builder.build();
}

}  // namespace brenvoll::testing
