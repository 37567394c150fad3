/*
 * Builds the route wizard's hanger tables as function-local statics, each created on its first
 * call and returned by reference, so the pointers the find functions return stay valid for the
 * rest of the run. Tray type indexes the three by-type columns of every table. A variant's kind
 * decides where its kit comes from: the variant table (console, plank) or a later stud, profile or
 * tape choice. widthKey and profileLengths turn a tray code into offered profile pieces.
 * hangerFixings matches a compatibility list against one catalog pass.
 */
#include "core/wizard/HangerVariants.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "core/store/CatalogStore.h"
#include "core/text/Cp1251.h"
#include "core/wizard/Lines.h"

namespace brenvoll::wizard {

using text::w;

// Linear search over the three names: the returned index is the name's position, which is how it
// lines up with kRolled, kWire and kLadder; any other text gives nullopt.
std::optional<int> trayTypeIndex(std::string_view trayType) {
    const auto& names = trayTypeNames();
    for (int i = 0; i < 3; ++i)
        if (trayType == names[static_cast<size_t>(i)]) return i;
    return std::nullopt;
}

const std::array<std::string, 3>& trayTypeNames() {
    // This order fixes what the indexes mean: position 0 is rolled, 1 wire, 2 ladder, and every
    // by-type array in this file follows it.
    static const std::array<std::string, 3> names = {w("Прокатный"), w("Проволочный"), w("Лестничный")};
    return names;
}

namespace {

// Puts the three texts in TrayTypeIndex order, converting each with w; an empty argument marks
// that tray type as having nothing in that column.
std::array<std::string, 3> byType(const char* rolled, const char* wire, const char* ladder) {
    return {w(rolled), w(wire), w(ladder)};
}

std::array<std::string, 3> same(const char* text) {
    return byType(text, text, text);
}

// Entries follow the field order of HangerVariant: text, place, kind, pictures, kits, hanger key,
// fixing suffixes. The Plank entry has empty ladder columns, so variantComputable refuses it for
// ladder trays. The two stud entries and the tape entry have no kits or key, which later choices
// supply.
std::vector<HangerVariant> makeVariants() {
    const char* ceiling = "Потолочный";
    return {
        {w("Подвес потолочный (сборный) с применением XL"), w(ceiling), VariantKind::Console,
         byType("Pictur0\\XL_прокат.jpg", "Pictur0\\XL_пров.jpg", "Pictur0\\XL_лест.jpg"),
         byType("Structure\\Kmpl\\XL_1", "Structure\\Kmpl\\XL_2", "Structure\\Kmpl\\XL_3"), "XL", same("3")},
        {w("Подвес потолочный (сборный) с применением ZKR"), w(ceiling), VariantKind::Console,
         byType("Pictur0\\ZKR_прокат.jpg", "Pictur0\\ZKR_пров.jpg", "Pictur0\\ZKR_лест.jpg"),
         byType("Structure\\Kmpl\\ZKR_1", "Structure\\Kmpl\\ZKR_2", "Structure\\Kmpl\\ZKR_3"), "ZKR",
         same("2")},
        {w("Подвес настенный (сборный)"), w("Настенный"), VariantKind::Console,
         byType("Pictur0\\Наст_сб_прокат.jpg", "Pictur0\\Наст_сб_пров.jpg", "Pictur0\\Наст_сб_лест.jpg"),
         byType("Structure\\Kmpl\\BVR-120_1", "Structure\\Kmpl\\BVR-120_2", "Structure\\Kmpl\\BVR-120_3"),
         "BVR-120", same("1")},
        {w("Суппорт напольный"), w("Напольный"), VariantKind::Plank,
         byType("Pictur0\\Суппорт.jpg", "Pictur0\\Суппорт.jpg", ""),
         byType("Structure\\Kmpl\\DMK_1", "Structure\\Kmpl\\DMK_2", ""), "DMK", byType("2", "2", "")},
        {w("Шпильки с использованием профиля"), w(ceiling), VariantKind::StudsWithProfile,
         byType("Pictur0\\Шп_проф_прокат.jpg", "Pictur0\\Шп_проф_пров.jpg", ""), same(""), "", same("")},
        {w("Шпильки с использованием MBRX и TGZF"), w(ceiling), VariantKind::StudsMbrx,
         byType("", "Pictur0\\Шп_проф_пров.jpg", ""), same(""), "", byType("", "3", "")},
        {w("Перфолента TW-200"), w(ceiling), VariantKind::Tape,
         byType("Pictur0\\Перф_прокат.jpg", "Pictur0\\Перф_прокат.jpg", ""), same(""), "", same("")},
    };
}

}  // namespace

// Built once; findHangerVariant and variantOf hand out addresses into this vector.
const std::vector<HangerVariant>& hangerVariants() {
    static const std::vector<HangerVariant> variants = makeVariants();
    return variants;
}

// Exact byte comparison with each variant's text; nullptr when none matches.
const HangerVariant* findHangerVariant(std::string_view text) {
    for (const auto& variant : hangerVariants())
        if (variant.text == text) return &variant;
    return nullptr;
}

// Precondition: the table holds a variant of that kind. Console is shared by three entries, and
// this returns the first of them, the XL ceiling one.
const HangerVariant& variantOf(VariantKind kind) {
    const auto& variants = hangerVariants();
    return *std::find_if(variants.begin(), variants.end(), [&](const auto& v) { return v.kind == kind; });
}

// trayType must be 0–2 or the .at call throws std::out_of_range. For StudsWithProfile it tries the
// first stud at the first length, and studKitWithProfile gives empty for ladder trays, so ladder
// gives false.
bool variantComputable(const HangerVariant& variant, int trayType) {
    switch (variant.kind) {
        case VariantKind::Console:
        case VariantKind::Plank:
            return !variant.kits.at(static_cast<size_t>(trayType)).empty();
        case VariantKind::StudsWithProfile:
            return !studKitWithProfile(studs().front(), trayType, studLengths().front()).empty();
        case VariantKind::StudsMbrx:
        case VariantKind::Tape:
            return true;
    }
    // Reached only for a value outside the listed enumerators.
    return false;
}

// Whole-code comparison, so a code that merely starts with one of these does not match.
bool isMbrxTray(std::string_view trayCode) {
    for (const char* code : {"QZN-100.35", "QZN-200.35", "QZN-60.60", "QZN-100.60", "QZN-200.60"})
        if (trayCode == code) return true;
    return false;
}

const std::string& consoleNamePrefix() {
    static const std::string prefix = w("Консоль");
    return prefix;
}

const std::string& plankNamePrefix() {
    static const std::string prefix = w("Планка суппорта");
    return prefix;
}

// hangerKey names the stud kit files built by studKit; fixingSuffix picks the fixing kit.
const std::vector<Stud>& studs() {
    static const std::vector<Stud> all = {{w("Шпилька М6х2000"), "RZ6", "6"},
                                          {w("Шпилька М8х2000"), "RZ8-2", "8"}};
    return all;
}

const Stud* findStud(std::string_view item) {
    for (const auto& stud : studs())
        if (stud.item == item) return &stud;
    return nullptr;
}

const std::vector<std::string>& studLengths() {
    static const std::vector<std::string> lengths = {"1", "2"};
    return lengths;
}

namespace {
// Stud kits are numbered by tray type and stud length: 1–2 rolled, 3–4 wire, 5–6 with MBRX and TGZF.
std::string studKit(const Stud& stud, int block, std::string_view length) {
    // Example: stud RZ6, block 1 (wire), length "2" gives 1*2+2 = 4, so "Structure\Kmpl\RZ6_4".
    // Any length other than "1" or "2" gives an empty path.
    const int metres = length == "1" ? 1 : length == "2" ? 2 : 0;
    if (metres == 0) return {};
    return "Structure\\Kmpl\\" + stud.hangerKey + "_" + std::to_string(block * 2 + metres);
}
}  // namespace

std::string studKitWithProfile(const Stud& stud, int trayType, std::string_view length) {
    // Rolled uses block 0 (kits 1–2) and wire block 1 (kits 3–4); ladder has no stud kit.
    if (trayType != kRolled && trayType != kWire) return {};
    return studKit(stud, trayType, length);
}

std::string studKitMbrx(const Stud& stud, std::string_view length) {
    // Block 2 gives kits 5–6 whatever the tray type.
    return studKit(stud, 2, length);
}

const std::vector<Profile>& profiles() {
    static const std::vector<Profile> all = {
        {w("Профиль перфорированный JX100"), "JX100", 2, false},
        {w("Профиль перфорированный С-образный"), "JX-S", 3, true},
    };
    return all;
}

const Profile* findProfile(std::string_view item) {
    for (const auto& profile : profiles())
        if (profile.item == item) return &profile;
    return nullptr;
}

// Rolled trays get both profiles, wire trays only those not rolledOnly, ladder trays none; the
// order is that of profiles().
std::vector<const Profile*> profilesFor(int trayType) {
    std::vector<const Profile*> offered;
    if (trayType != kRolled && trayType != kWire) return offered;
    for (const auto& profile : profiles())
        if (!profile.rolledOnly || trayType == kRolled) offered.push_back(&profile);
    return offered;
}

const Profile* profileByCode(std::string_view code) {
    for (const auto& profile : profiles())
        if (profile.code == code) return &profile;
    return nullptr;
}

const Tape& tape() {
    // In Tape field order: the kit path, hanger key, fixing suffix and a 30-metre roll.
    static const Tape tw200{"Structure\\Kmpl\\TW-200_1", "TW-200", "1", 30};
    return tw200;
}

const std::vector<std::string>& tapeLengths() {
    static const std::vector<std::string> lengths = {"0,5", "1,0"};
    return lengths;
}

// Every qualifying "-" appends to the key, so several would concatenate. Example "QZN-200.60": the
// "-" is followed by '2', then "00", and the '.' stops the zeros, giving "200". A code without
// such a dash gives an empty key, for which profileLengths offers nothing.
std::string widthKey(std::string_view trayCode) {
    std::string key;
    for (size_t i = 0; i + 1 < trayCode.size(); ++i) {
        if (trayCode[i] != '-' || trayCode[i + 1] < '0' || trayCode[i + 1] > '6') continue;
        key += trayCode[i + 1];
        for (size_t j = i + 2; j < trayCode.size() && trayCode[j] == '0'; ++j) key += '0';
    }
    return key;
}

std::vector<std::string> profileLengths(std::string_view widthKey, int trayType) {
    // Rolled trays take the same lengths as wire trays except the longest, 1,0 m.
    static const std::pair<const char*, std::vector<std::string>> wire[] = {
        {"50", {"0,2", "0,3", "0,4", "0,5", "0,6", "1,0"}},
        {"100", {"0,2", "0,3", "0,4", "0,5", "0,6", "1,0"}},
        {"200", {"0,3", "0,4", "0,5", "0,6", "1,0"}},
        {"300", {"0,4", "0,5", "0,6", "1,0"}},
        {"400", {"0,5", "0,6", "1,0"}},
        {"500", {"0,6", "1,0"}},
        {"600", {"1,0"}},
    };
    // Ladder and unknown tray types return empty before the table is searched.
    if (trayType != kRolled && trayType != kWire) return {};
    for (const auto& [key, lengths] : wire) {
        if (widthKey != key) continue;
        if (trayType == kWire) return lengths;
        // Rolled trays drop the wire list's last length. For "600" that leaves no length at all.
        return {lengths.begin(), lengths.end() - 1};
    }
    return {};
}

std::vector<Fixing> hangerFixings(const store::CatalogStore& catalog, const std::vector<std::string>& list) {
    static const std::string fastener = w("Метиз");
    static const std::string forHangers = w("Для подвеса");
    std::unordered_set<std::string> wanted;
    // The wanted set holds each entry's code, the text before its first "_".
    for (const auto& entry : list) wanted.insert(KitEntryCode(entry));
    // One pass over the catalog collects, per wanted code, its fixing products in AbsIndex order.
    std::unordered_map<std::string, std::vector<int>> products;
    // One pass over every row index of TV_Logik1. It reads three 20-wide fields at columns 1, 21
    // and 61 as the logic code, the kind and the construction.
    const int count = static_cast<int>(catalog.list(store::List::TV_Logik1).size());
    for (int k = 0; k < count; ++k) {
        std::string code = catalog.LogicField(k, 1, 20);
        if (!wanted.count(code) || catalog.LogicField(k, 21, 20) != fastener ||
            catalog.LogicField(k, 61, 20) != forHangers)
            continue;
        // k rises through the pass, so each code's products are stored in row order.
        products[std::move(code)].push_back(k);
    }
    std::vector<Fixing> fixings;
    // Output follows the list's order; a code listed twice yields its fixings twice, and a code
    // with no matching product adds nothing.
    for (const auto& entry : list) {
        const std::string code = KitEntryCode(entry);
        const auto found = products.find(code);
        if (found == products.end()) continue;
        for (int k : found->second) {
            fixings.push_back({code, k});
            // A code shorter than 20 characters keeps only its first product; a longer one keeps
            // all of them.
            if (code.size() < 20) break;
        }
    }
    return fixings;
}

}  // namespace brenvoll::wizard
