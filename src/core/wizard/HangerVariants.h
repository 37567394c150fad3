#pragma once
// What the route wizard knows about hangers: the assembled variants with their pictures, kits and keys, the
// studs, profiles and tape of the stud and tape variants, the width key that decides the profile lengths, and
// which catalog products fix a hanger to its surface. The catalog check reads the same tables, so that it
// looks for exactly the files the wizard opens. Texts are Windows-1251; paths are relative to the catalog
// root and backslash-separated.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brenvoll::store {
class CatalogStore;
}

namespace brenvoll::wizard {

// Tray types index the by-type columns of the tables below.
enum TrayTypeIndex { kRolled = 0, kWire = 1, kLadder = 2 };
// "Прокатный", "Проволочный", "Лестничный"; none for another text.
std::optional<int> trayTypeIndex(std::string_view trayType);
const std::array<std::string, 3>& trayTypeNames();

enum class VariantKind { Console, Plank, StudsWithProfile, StudsMbrx, Tape };

struct HangerVariant {
    std::string text;  // the item of ComBox_Vid_Podves, as a base part's variant text (logic 101–150) says it
    std::string place;  // the mounting place whose assembled hangers offer it
    VariantKind kind;
    std::array<std::string, 3> pictures;  // by tray type; empty: none
    std::array<std::string, 3> kits;      // Structure\Kmpl kit by tray type; empty: none or chosen later
    std::string hangerKey;                // empty: set by a later choice
    std::array<std::string, 3> fixingSuffixes;  // by tray type; empty: set by a later choice
    bool hasConsole() const { return kind == VariantKind::Console; }
    bool hasStuds() const { return kind == VariantKind::StudsWithProfile || kind == VariantKind::StudsMbrx; }
};

const std::vector<HangerVariant>& hangerVariants();
const HangerVariant* findHangerVariant(std::string_view text);
const HangerVariant& variantOf(VariantKind kind);
// Whether the wizard can compute the variant's rows for trays of that type: a support has no kit for ladder
// trays, and studs with a profile have no profile or stud kit for them.
bool variantComputable(const HangerVariant& variant, int trayType);
// The studs variant with MBRX and TGZF is offered only for these trays.
bool isMbrxTray(std::string_view trayCode);

// Names that mark the candidates a variant needs besides its kit.
const std::string& consoleNamePrefix();  // "Консоль"
const std::string& plankNamePrefix();    // "Планка суппорта"

struct Stud {
    std::string item;  // the item of ComBox_Kons_Sp
    std::string hangerKey;
    std::string fixingSuffix;
};
const std::vector<Stud>& studs();
const Stud* findStud(std::string_view item);
// Stud lengths in metres, the items of ComBox_Shp_L for the stud variants: "1", "2".
const std::vector<std::string>& studLengths();
// The stud kit for a stud length ("1" or "2"); empty when there is none (ladder trays, another length).
std::string studKitWithProfile(const Stud& stud, int trayType, std::string_view length);
std::string studKitMbrx(const Stud& stud, std::string_view length);

struct Profile {
    std::string item;  // the item of ComBox_Profil
    std::string code;  // the code of its kit view line
    int barMetres;     // one bar as sold
    bool rolledOnly;
};
const std::vector<Profile>& profiles();
const Profile* findProfile(std::string_view item);
// Profiles offered for a tray type, in order.
std::vector<const Profile*> profilesFor(int trayType);
// The profile a metre entry of a kit stands for, by its code; nullptr for another code.
const Profile* profileByCode(std::string_view code);

struct Tape {
    std::string kit;
    std::string hangerKey;
    std::string fixingSuffix;
    int rollMetres;
};
const Tape& tape();
// Tape lengths per hanger, the items of ComBox_Shp_L for the tape variant: "0,5", "1,0".
const std::vector<std::string>& tapeLengths();

// The tray's width from its code: after each "-", a digit 0–6 and the zeros that follow it
// ("QZN-100.35" gives "100", "QZN-60.60" gives "60").
std::string widthKey(std::string_view trayCode);
// Profile piece lengths for a width key and tray type; none for an unknown key or a ladder tray.
std::vector<std::string> profileLengths(std::string_view widthKey, int trayType);

// The fixings a hanger's compatibility list offers: for each entry in order, the first catalog product
// (AbsIndex order) whose logic code is the entry's code, of kind "Метиз" and construction "Для подвеса".
// A code of 20 or more characters fills no pick-line column, and then every such product is offered.
struct Fixing {
    std::string code;
    int absIndex;
};
std::vector<Fixing> hangerFixings(const store::CatalogStore& catalog, const std::vector<std::string>& list);

}  // namespace brenvoll::wizard
