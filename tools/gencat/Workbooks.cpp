/*
 * Builds four reference workbooks from a catalog source (tray compatibility, connection kits,
 * hanger ways and load tables) and writes each as a .fods file. A SourceCatalog indexes products
 * by code and list blocks by file name once, and each builder walks products through it. Rows go
 * into a Grouped helper, which inserts a heading row whenever the group caption changes, so the
 * order in which rows are added decides the grouping. Catalog values stay in Windows-1251 until
 * they are placed in a cell through u8, while the sheet's own literals are written as they are.
 * referenceWorkbooks builds the four in a fixed order, and writeWorkbooks saves them.
 */
#include "Workbooks.h"

#include "Loads.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <unordered_map>

#include "core/text/Cp1251.h"
#include "core/wizard/HangerVariants.h"

namespace gencat {

namespace fs = std::filesystem;
using brenvoll::text::toUtf8;
using brenvoll::text::w;
namespace wizard = brenvoll::wizard;

namespace {

// Stands in every cell whose list or kit is empty or absent; the sheets' notes explain the sign.
const char* kNone = "—";

// The source seen as a catalog: products by code and the kit and list files by name. Texts are Windows-1251.
class SourceCatalog {
  public:
    // When two products share a code, the later one overwrites the earlier in byCode_. Both maps
    // point into the source, so the Source must outlive the catalog.
    explicit SourceCatalog(const Source& source) : src(source) {
        for (size_t i = 0; i < src.nodes.size(); ++i)
            if (src.nodes[i].isProduct()) byCode_[src.nodes[i].attr("code")] = static_cast<int>(i);
        // A file named twice is written twice; the later one stays, as on disk.
        for (const auto& block : src.lists)
            for (const auto& file : block.files) blocks_[file] = &block;
    }

    const Source& src;

    // Returns null for a code that has no product, and callers treat that as an unknown part.
    const Node* product(const std::string& code) const {
        auto it = byCode_.find(code);
        return it == byCode_.end() ? nullptr : &src.nodes[static_cast<size_t>(it->second)];
    }

    const ListBlock* block(const std::string& file) const {
        auto it = blocks_.find(file);
        return it == blocks_.end() ? nullptr : it->second;
    }

    // The codes of a compatibility list (Svm/CODE), empty when there is none.
    std::vector<std::string> fits(const std::string& code) const {
        std::vector<std::string> codes;
        if (const ListBlock* list = block("Svm/" + code))
            for (const auto& entry : list->entries) codes.push_back(entry.first);
        return codes;
    }

    // Rebuilds the owner's list on every call and searches it linearly.
    bool fitsProduct(const std::string& owner, const std::string& code) const {
        const auto codes = fits(owner);
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    }

    // Products of the kind in node order, which gives every sheet its row order.
    std::vector<const Node*> products(const std::string& kind) const {
        std::vector<const Node*> found;
        for (const auto& node : src.nodes)
            if (node.isProduct() && node.attr("kind") == kind) found.push_back(&node);
        return found;
    }

    // The caption of the section at the top of the node's branch.
    std::string topCaption(const Node& node) const {
        const Node* top = &node;
        while (top->parent >= 0) top = &src.nodes[static_cast<size_t>(top->parent)];
        return top->caption;
    }

    std::string parentCaption(const Node& node) const {
        return node.parent >= 0 ? src.nodes[static_cast<size_t>(node.parent)].caption : std::string();
    }

  private:
    std::unordered_map<std::string, int> byCode_;
    std::map<std::string, const ListBlock*> blocks_;
};

std::string u8(const std::string& cp1251) {
    return toUtf8(cp1251);
}

// Gives "—" for no codes, otherwise UTF-8 codes separated by ", ", the form the workbook check
// splits.
std::string joined(const std::vector<std::string>& cp1251Codes) {
    if (cp1251Codes.empty()) return kNone;
    std::string out;
    for (const auto& code : cp1251Codes) out += (out.empty() ? "" : ", ") + u8(code);
    return out;
}

std::string codesOf(const std::vector<const Node*>& nodes) {
    std::vector<std::string> codes;
    for (const Node* node : nodes) codes.push_back(node->attr("code"));
    return joined(codes);
}

// A kit as a list: "SPL-50 × 2, BM6x10 × 8"; none when the source has no such kit.
std::optional<std::string> kitText(const SourceCatalog& catalog, const std::string& file) {
    const ListBlock* kit = catalog.block(file);
    if (!kit || !kit->isKit || kit->entries.empty()) return std::nullopt;
    std::string out;
    for (const auto& [code, quantity] : kit->entries)
        out += (out.empty() ? "" : ", ") + u8(code) + " × " + quantity;
    return out;
}

// "Structure\Kmpl\XL_1" as the source names it: "Kmpl/XL_1".
std::string blockFile(const std::string& catalogPath) {
    // 10 is the length of "Structure\\". A path without that prefix keeps its text, and only its
    // backslashes turn into slashes.
    std::string file = catalogPath.rfind("Structure\\", 0) == 0 ? catalogPath.substr(10) : catalogPath;
    std::replace(file.begin(), file.end(), '\\', '/');
    return file;
}

// Width and height in millimetres from a tray code "PLN-100.50".
std::pair<std::string, std::string> traySize(const std::string& code) {
    // For "PLN-100.50" the last dash is at 3 and the first dot after it at 7, giving "100" and
    // "50". A code without a dash, or without a dot after the dash, gives two empty strings.
    const size_t dash = code.rfind('-');
    const size_t dot = code.find('.', dash == std::string::npos ? 0 : dash);
    if (dash == std::string::npos || dot == std::string::npos) return {"", ""};
    return {code.substr(dash + 1, dot - dash - 1), code.substr(dot + 1)};
}

// Rows grouped under a heading row whenever the group's caption changes.
class Grouped {
  public:
    explicit Grouped(std::vector<SheetRow>& rows) : rows_(rows) {}
    // The heading row holds the caption alone. A caption that comes back after another group gets
    // a second heading, which is why callers add rows group by group.
    void add(const std::string& groupCp1251, std::vector<std::string> cells) {
        if (!last_ || *last_ != groupCp1251) {
            rows_.push_back({true, {u8(groupCp1251)}});
            last_ = groupCp1251;
        }
        rows_.push_back({false, std::move(cells)});
    }

  private:
    std::vector<SheetRow>& rows_;
    std::optional<std::string> last_;
};

// ---- Sovmest: what fits each tray, by the tray's compatibility list
// ----------------------------------------

Workbook compatibility(const SourceCatalog& catalog) {
    Sheet sheet;
    sheet.name = "Совместимость";
    sheet.title = "Таблица совместимости лотков и аксессуаров";
    sheet.subtitle = "Для каждого лотка указаны изделия из его списка совместимости в каталоге";
    sheet.heads = {"Лоток",       "Ширина, мм",      "Высота, мм", "Длина, м",   "Крышка",
                   "Соединители", "Углы и тройники", "Переходы",   "Аксессуары", "Подвесы и консоли"};
    sheet.widthsCm = {3.0, 1.8, 1.8, 1.6, 2.4, 3.0, 3.4, 3.0, 3.4, 6.0};
    const std::string cover = w("Крышка"), cornerCover = w("Угол прокат"), connector = w("Соединитель"),
                      corner = w("Угол"), transition = w("Переход"), hanger = w("Подвес");
    Grouped rows(sheet.rows);
    for (const Node* tray : catalog.products(w("Лоток"))) {
        std::vector<std::string> covers, connectors, corners, transitions, accessories, hangers;
        for (const auto& code : catalog.fits(tray->attr("code"))) {
            const Node* part = catalog.product(code);
            const std::string kind = part ? part->attr("kind") : "";
            // A code with no product has kind "", and a cover of the corner type fails the first
            // test. Both end up in the accessories column.
            if (kind == cover && part->attr("type") != cornerCover)
                covers.push_back(code);
            else if (kind == connector)
                connectors.push_back(code);
            else if (kind == corner)
                corners.push_back(code);
            else if (kind == transition)
                transitions.push_back(code);
            else if (kind == hanger)
                hangers.push_back(code);
            else
                accessories.push_back(code);
        }
        const auto [width, height] = traySize(tray->attr("code"));
        // Width and height are digits taken from the code, so they go into the row without
        // conversion.
        rows.add(catalog.topCaption(*tray), {u8(tray->attr("code")), width, height, u8(tray->attr("length")),
                                             joined(covers), joined(connectors), joined(corners),
                                             joined(transitions), joined(accessories), joined(hangers)});
    }
    sheet.notes = {"«—» — изделие для этого лотка не выпускается.",
                   "Углы проволочных лотков выполняются из лотка по месту; их соединители указаны в таблице "
                   "соединений."};
    // The workbook holds its file name, its title and its one sheet.
    return {"Sovmest", sheet.title, {sheet}};
}

// ---- Connect: the connection kits of trays, corners, tees and transitions ---------------------------------

// The wizard's virtual corners of wire trays: made from the tray on site, joined by their kits Krep/HRQ6_N.
const char* kVirtualCorners[] = {"Т-образный угол", "Горизонтальный угол", "Внешний угол"};

// When there is no space, the whole text is returned.
std::string firstWord(const std::string& text) {
    return text.substr(0, text.find(' '));
}

Workbook connections(const SourceCatalog& catalog) {
    Sheet sheet;
    sheet.name = "Соединения";
    sheet.title = "Таблица рекомендуемых способов соединений";
    sheet.subtitle = "Соединители и крепёж по комплектам соединений каталога";
    sheet.heads = {"Соединяемые элементы", "Изделия", "Соединитель", "Комплект на соединение"};
    sheet.widthsCm = {5.0, 6.5, 3.0, 8.0};
    const std::string trayKind = w("Лоток"), connectorKind = w("Соединитель"), transitionKind = w("Переход");

    // Kit keys in catalog order, with the products that carry them.
    std::vector<std::string> keys;
    // carriers maps each kit key to the products that carry it, and keys keeps the order in which
    // the keys first appear in the catalog.
    std::map<std::string, std::vector<const Node*>> carriers;
    for (const auto& node : catalog.src.nodes) {
        const std::string key = node.isProduct() ? node.attr("kit") : "";
        if (key.empty()) continue;
        if (!carriers.count(key)) keys.push_back(key);
        carriers[key].push_back(&node);
    }
    // Each type's rows under the caption of its trays' section.
    std::map<std::string, std::string> typeCaption;
    // emplace keeps the section caption of the first tray of each type.
    for (const Node* tray : catalog.products(trayKind))
        typeCaption.emplace(tray->attr("type"), catalog.topCaption(*tray));
    std::vector<std::string> typeOrder;
    for (const Node* tray : catalog.products(trayKind))
        if (std::find(typeOrder.begin(), typeOrder.end(), tray->attr("type")) == typeOrder.end())
            typeOrder.push_back(tray->attr("type"));

    // Keeps those kit entries that are catalog products of the connector kind.
    auto connectorsIn = [&](const ListBlock& kit) {
        std::vector<std::string> codes;
        for (const auto& entry : kit.entries) {
            const Node* part = catalog.product(entry.first);
            if (part && part->attr("kind") == connectorKind) codes.push_back(entry.first);
        }
        return codes;
    };

    Grouped rows(sheet.rows);
    for (const auto& type : typeOrder) {
        const std::string group = typeCaption[type];
        for (const auto& key : keys) {
            const auto& products = carriers[key];
            // A key's rows go under the type of its first carrier only.
            if (products.front()->attr("type") != type) continue;
            const Node& first = *products.front();
            // When the first carrier is a tray, the kit counts per joint; otherwise the kit covers
            // every joint of the piece, named by the first word of its caption.
            const std::string what = first.attr("kind") == trayKind
                                         ? "Лоток — лоток, на один стык"
                                         : u8(firstWord(first.caption)) + " — лотки, на все стыки";
            const std::string suffix = "_" + key;
            for (const auto& block : catalog.src.lists) {
                for (const auto& file : block.files) {
                    // A connection kit file has the form "Krep/CONNECTOR_KEY". For key "K5" and
                    // file "Krep/SPL-50_K5", the suffix is "_K5" and the connector "SPL-50". The
                    // size test keeps the connector part from being empty.
                    if (file.rfind("Krep/", 0) != 0 || file.size() <= 5 + suffix.size() ||
                        file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0)
                        continue;
                    const std::string connector = file.substr(5, file.size() - 5 - suffix.size());
                    rows.add(group, {what, codesOf(products), u8(connector),
                                     kitText(catalog, file).value_or(kNone)});
                }
            }
        }
        // A transition with a kit of its own for its own connectors.
        for (const Node* piece : catalog.products(transitionKind)) {
            if (piece->attr("type") != type) continue;
            // A transition's own kit is the file "Krep/CODE_", with nothing after the underscore.
            const std::string file = "Krep/" + piece->attr("code") + "_";
            const ListBlock* kit = catalog.block(file);
            if (!kit) continue;
            rows.add(group,
                     {u8(firstWord(piece->caption)) + " — лотки, свой комплект", u8(piece->attr("code")),
                      joined(connectorsIn(*kit)), kitText(catalog, file).value_or(kNone)});
        }
        // The virtual corners are added only under the type named by trayTypeNames at kWire.
        if (type != wizard::trayTypeNames()[wizard::kWire]) continue;
        for (int corner = 1; corner <= 3; ++corner) {
            // Files Krep/HRQ6_1 to HRQ6_3 match kVirtualCorners[0] to [2]; a missing file leaves
            // its corner out.
            const std::string file = "Krep/HRQ6_" + std::to_string(corner);
            const ListBlock* kit = catalog.block(file);
            if (!kit) continue;
            rows.add(group, {std::string(kVirtualCorners[corner - 1]) + " из лотка", "из лотка по месту",
                             joined(connectorsIn(*kit)), kitText(catalog, file).value_or(kNone)});
        }
    }
    sheet.notes = {
        "Комплект соединения лотков указан на один стык; комплект угла, тройника и перехода — на все "
        "его стыки.",
        "«—» — комплекта в каталоге нет."};
    return {"Connect", sheet.title, {sheet}};
}

// ---- Podves: unitary hangers by their kits, assembled hangers by the wizard's variants --------------------

Workbook hangers(const SourceCatalog& catalog) {
    Sheet sheet;
    sheet.name = "Подвесы";
    sheet.title = "Таблица рекомендуемых способов подвеса лотков";
    sheet.subtitle = "Подвесы по комплектам каталога и вариантам сборных подвесов расчёта трассы";
    sheet.heads = {"Подвес", "Лотки", "Комплект на один подвес", "Крепление к основанию"};
    sheet.widthsCm = {6.0, 6.5, 8.5, 3.5};
    const auto trays = catalog.products(w("Лоток"));
    const std::string fixingKind = w("Метиз"), fixingBuild = w("Для подвеса");

    // The products a hanger key's list offers as fixings, as the wizard offers them.
    auto fixings = [&](const std::string& hangerKey) {
        std::vector<std::string> codes;
        for (const auto& code : catalog.fits(hangerKey)) {
            const Node* part = catalog.product(code);
            if (part && part->attr("kind") == fixingKind && part->attr("build") == fixingBuild)
                codes.push_back(code);
        }
        return joined(codes);
    };
    // Trays whose compatibility list contains code and that accept also passes, in catalog order.
    auto traysListing = [&](const std::string& code, auto&& accept) {
        std::vector<const Node*> found;
        for (const Node* tray : trays)
            if (catalog.fitsProduct(tray->attr("code"), code) && accept(*tray)) found.push_back(tray);
        return found;
    };
    // Candidates of the trays' lists whose name begins with a prefix (consoles, planks), in catalog order.
    auto candidates = [&](const std::vector<const Node*>& listing, const std::string& prefix) {
        std::vector<std::string> codes;
        for (const auto& node : catalog.src.nodes) {
            if (!node.isProduct() || node.caption.rfind(prefix, 0) != 0) continue;
            // break adds a product once, however many trays list it.
            for (const Node* tray : listing)
                if (catalog.fitsProduct(tray->attr("code"), node.attr("code"))) {
                    codes.push_back(node.attr("code"));
                    break;
                }
        }
        return codes;
    };

    // Rows are first collected with their place, then written out place by place in first-seen
    // order, so each place gets exactly one heading.
    struct Row {
        std::string place;
        std::vector<std::string> cells;
    };
    std::vector<Row> all;
    std::vector<std::string> places;
    auto add = [&](const std::string& place, std::vector<std::string> cells) {
        if (std::find(places.begin(), places.end(), place) == places.end()) places.push_back(place);
        all.push_back({place, std::move(cells)});
    };

    const std::string unitary = w("Унитарный");
    for (const Node* hanger : catalog.products(w("Подвес"))) {
        if (hanger->attr("build") != unitary) continue;
        // The kit files of a unitary hanger are "Podv/CODE_KEY". Each list block naming such files
        // gives one row; its trays are those whose hanger attribute is among the keys, and the kit
        // shown is that of the first key.
        const std::string code = hanger->attr("code"), prefix = "Podv/" + code + "_";
        for (const auto& block : catalog.src.lists) {
            std::vector<std::string> keys;
            for (const auto& file : block.files)
                if (file.rfind(prefix, 0) == 0) keys.push_back(file.substr(prefix.size()));
            if (keys.empty()) continue;
            const auto listing = traysListing(code, [&](const Node& tray) {
                return std::find(keys.begin(), keys.end(), tray.attr("hanger")) != keys.end();
            });
            if (listing.empty()) continue;
            add(hanger->attr("type"),
                {u8(hanger->caption) + "\n" + u8(code), codesOf(listing),
                 kitText(catalog, prefix + keys.front()).value_or(kNone), fixings(code)});
        }
    }

    // Returns the last product whose variant attribute equals the text, or null when none does.
    auto baseOf = [&](const std::string& variantText) {
        const Node* base = nullptr;
        for (const auto& node : catalog.src.nodes)
            if (node.isProduct() && node.attr("variant") == variantText) base = &node;
        return base;
    };
    for (const auto& variant : wizard::hangerVariants()) {
        // Studs with MBRX and TGZF are offered beside studs with a profile, on the same base part.
        const Node* base = variant.kind == wizard::VariantKind::StudsMbrx
                               ? baseOf(wizard::variantOf(wizard::VariantKind::StudsWithProfile).text)
                               : baseOf(variant.text);
        if (!base) continue;
        // Types are 0 to 2. A type for which variantComputable is false, or that leaves no tray,
        // gives no row.
        for (int type = 0; type < 3; ++type) {
            if (!wizard::variantComputable(variant, type)) continue;
            const auto listing = traysListing(base->attr("code"), [&](const Node& tray) {
                // For studs with MBRX, only trays that isMbrxTray accepts are listed.
                return wizard::trayTypeIndex(tray.attr("type")) == type &&
                       (variant.kind != wizard::VariantKind::StudsMbrx ||
                        wizard::isMbrxTray(tray.attr("code")));
            });
            if (listing.empty()) continue;
            const std::string name = u8(variant.text) + "\n" + u8(base->attr("code"));
            // An empty kit path gives "—"; any other path is first turned into a block file name
            // by blockFile.
            const auto kit = [&](const std::string& path) {
                return path.empty() ? std::string(kNone) : kitText(catalog, blockFile(path)).value_or(kNone);
            };
            switch (variant.kind) {
                case wizard::VariantKind::Console:
                    add(variant.place,
                        {name, codesOf(listing),
                         kit(variant.kits[static_cast<size_t>(type)]) + "\nКонсоль на выбор:\n" +
                             joined(candidates(listing, wizard::consoleNamePrefix())),
                         fixings(variant.hangerKey)});
                    break;
                case wizard::VariantKind::Plank: {
                    const auto planks = candidates(listing, wizard::plankNamePrefix());
                    // Only the last plank candidate is shown, with quantity 1, before the kit.
                    const std::string plank = planks.empty() ? "" : u8(planks.back()) + " × 1, ";
                    add(variant.place,
                        {name, codesOf(listing), plank + kit(variant.kits[static_cast<size_t>(type)]),
                         fixings(variant.hangerKey)});
                    break;
                }
                case wizard::VariantKind::StudsWithProfile:
                case wizard::VariantKind::StudsMbrx:
                    for (const auto& stud : wizard::studs()) {
                        std::string parts;
                        for (const auto& length : wizard::studLengths()) {
                            const std::string path = variant.kind == wizard::VariantKind::StudsMbrx
                                                         ? wizard::studKitMbrx(stud, length)
                                                         : wizard::studKitWithProfile(stud, type, length);
                            // One block per stud length, each naming the kit for that stud and
                            // length.
                            parts += "Шпилька на " + length + " м:\n" + kit(path) + "\n";
                        }
                        if (variant.kind == wizard::VariantKind::StudsWithProfile) {
                            std::vector<std::string> profiles;
                            for (const auto* profile : wizard::profilesFor(type))
                                profiles.push_back(profile->code);
                            parts += "Профиль на выбор:\n" + joined(profiles) + "\n";
                        }
                        // Removes the line break that ends the last block.
                        parts.pop_back();
                        add(variant.place,
                            {name + "\n" + u8(stud.item), codesOf(listing), parts, fixings(stud.hangerKey)});
                    }
                    break;
                case wizard::VariantKind::Tape:
                    add(variant.place,
                        {name, codesOf(listing), kit(wizard::tape().kit), fixings(wizard::tape().hangerKey)});
                    break;
            }
        }
    }

    // Walks all rows once per place, keeping the order in which they were added within each place.
    Grouped rows(sheet.rows);
    for (const auto& place : places)
        for (const auto& row : all)
            if (row.place == place) rows.add(place, row.cells);
    sheet.notes = {
        "Число подвесов на трассе определяется шагом подвеса (шаг 3 расчёта трассы).",
        "Крепление к основанию — анкеры и дюбели, которые расчёт трассы предлагает для этого подвеса."};
    return {"Podves", sheet.title, {sheet}};
}

// ---- Nagruzki: loads from the products' load figures ------------------------------------------------------

Workbook loads(const SourceCatalog& catalog) {
    const std::string trayKind = w("Лоток");
    Sheet traySheet;
    traySheet.name = "Лотки";
    traySheet.title = "Допустимые нагрузки на лотки";
    traySheet.subtitle = "Равномерно распределённая нагрузка, кг/м, при шаге подвеса";
    traySheet.heads = {"Лоток", "Ширина, мм", "Высота, мм"};
    for (const std::string& span : loadTableSpans()) traySheet.heads.push_back("Шаг " + span + " м");
    traySheet.widthsCm = {3.2, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0};
    Grouped trayRows(traySheet.rows);
    for (const Node* tray : catalog.products(trayKind)) {
        // Trays without load figures get no row.
        if (tray->attr("load").empty()) continue;
        const auto [width, height] = traySize(tray->attr("code"));
        std::vector<std::string> cells = {u8(tray->attr("code")), width, height};
        // One cell per figure; the number is written as an integer string.
        for (const SpanFigure& figure : traySpanLoads(*tray)) cells.push_back(std::to_string(figure.load));
        trayRows.add(catalog.topCaption(*tray), cells);
    }
    traySheet.notes = {
        "Нагрузка при шаге подвеса L — нагрузка при шаге 1 м, делённая на L² (с округлением вниз).",
        "Для лотков с крышкой нагрузка уменьшается на массу крышки."};

    Sheet partSheet;
    partSheet.name = "Подвесы";
    partSheet.title = "Допустимые нагрузки на подвесы";
    partSheet.subtitle = "Нагрузка на один подвес, на конце консоли";
    partSheet.heads = {"Изделие", "Название", "Допустимая нагрузка, кг"};
    partSheet.widthsCm = {3.2, 9.0, 3.5};
    Grouped partRows(partSheet.rows);
    for (const auto& node : catalog.src.nodes) {
        // Every product other than a tray that has a load figure goes here, grouped by its
        // parent's caption, so its rows cluster only as long as siblings are adjacent in the
        // source.
        if (!node.isProduct() || node.attr("kind") == trayKind || node.attr("load").empty()) continue;
        partRows.add(catalog.parentCaption(node),
                     {u8(node.attr("code")), u8(node.caption), u8(loadListEntry(node))});
    }
    return {"Nagruzki", "Допустимые нагрузки на лотки и подвесы", {traySheet, partSheet}};
}

}  // namespace

// The catalog exists only while the workbooks are built; the workbooks keep their text in strings
// of their own.
std::vector<Workbook> referenceWorkbooks(const Source& source) {
    const SourceCatalog catalog(source);
    return {compatibility(catalog), connections(catalog), hangers(catalog), loads(catalog)};
}

// Each file is truncated and rewritten. A failed write throws after the stream is used, and files
// written before it stay on disk.
void writeWorkbooks(const std::vector<Workbook>& workbooks, const fs::path& folder) {
    fs::create_directories(folder);
    for (const auto& workbook : workbooks) {
        const fs::path file = folder / (workbook.name + ".fods");
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << flatSpreadsheet(workbook);
        if (!out) throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace gencat
