// Step 1: tray, cover, route length, connector.
#include <array>

#include "core/store/CatalogStore.h"
#include "core/text/Cp1251.h"
#include "core/text/Errors.h"
#include "core/text/Fields.h"
#include "core/text/Quantity.h"
#include "core/wizard/KitFiles.h"
#include "core/wizard/Lines.h"
#include "core/wizard/RouteWizard.h"

namespace brenvoll::wizard {

using controls::ControlState;
using store::List;

namespace {

struct Words {
    std::string rolled = text::w("Прокатный"), wire = text::w("Проволочный"), ladder = text::w("Лестничный");
    std::string tray = text::w("Лоток"), cover = text::w("Крышка"), connector = text::w("Соединитель");
    std::string accessory = text::w("Аксессуар"), transition = text::w("Переход"), corner = text::w("Угол");
    std::string hanger = text::w("Подвес"), rolledCorner = text::w("Угол прокат"), yes = text::w("Да");
    std::string unitary = text::w("Унитарный"), assembled = text::w("Сборный"), base = text::w("Основа");
    std::string wall = text::w("Настенный"), ceiling = text::w("Потолочный"), floor = text::w("Напольный");
    std::string wallFloor = text::w("Настенно-напольный");
};
const Words& words() {
    static const Words k;
    return k;
}

constexpr std::array kChoiceLists = {"TV_Pict11", "TV_Pict12", "TV_Pict13",
                                     "TV_Pict14", "TV_Pict15", "TV_Pict16"};
constexpr std::array kVirtualCorners = {"virt_01", "virt_02", "virt_03"};

// 0, 1, 2 for the three tray types; none for another text.
std::optional<size_t> typeIndex(const std::string& type) {
    const Words& k = words();
    if (type == k.rolled) return 0;
    if (type == k.wire) return 1;
    if (type == k.ladder) return 2;
    return std::nullopt;
}

std::array<StringList*, 6> choiceLists(RouteWizard& w) {
    return {&w.TV_Pict11, &w.TV_Pict12, &w.TV_Pict13, &w.TV_Pict14, &w.TV_Pict15, &w.TV_Pict16};
}

// Shows the one choice list at position `shown` (none: hides all six).
void showOnlyChoiceList(controls::ControlStates& controls, std::optional<size_t> shown) {
    for (size_t k = 0; k < kChoiceLists.size(); ++k) controls.setVisible(kChoiceLists[k], shown == k);
}

StringList& listNamed(RouteWizard& w, std::string_view name, size_t first) {
    const auto lists = choiceLists(w);
    for (size_t k = first; k < first + 3; ++k)
        if (name == kChoiceLists[k]) return *lists[k];
    throw std::logic_error("not a step-1 choice list: " + std::string(name));
}

void clearHangerLists(RouteWizard& w) {
    for (StringList* list : {&w.TV_Podves, &w.TV_Podves_AI, &w.TV_Stena_U, &w.TV_Stena_U_AI, &w.TV_Ptl_U,
                             &w.TV_Ptl_U_AI, &w.TV_Pol_U, &w.TV_Pol_U_AI, &w.TV_Stena_Sb, &w.TV_Stena_Sb_AI,
                             &w.TV_Ptl_Sb, &w.TV_Ptl_Sb_AI, &w.TV_Pol_Sb, &w.TV_Pol_Sb_AI})
        list->clear();
}

void addCandidate(StringList& list, StringList& indexes, const std::string& pickLine,
                  const std::string& index) {
    list.push_back(pickLine);
    indexes.push_back(index);
}

// The zero test of the route length: an empty text counts as zero; a text that is no number stops the
// operation.
bool isZeroLength(const std::string& typed) {
    return text::trimBlanks(typed).empty() || text::Decimal::parse(typed).isZero();
}

}  // namespace

void RouteWizard::declareStepOneControls() {
    const Words& k = words();
    controls.declare("Tab1");
    controls.declare("Tab2", {.visible = false});
    controls.declare("Tab3", {.visible = false});
    controls.declare("PageContr_Helper", {.selection = 0});
    controls.declare("Pan_Lot");
    controls.declare("ComBox_11", {.items = std::vector<std::string>{k.rolled, k.wire, k.ladder}});
    controls.declare("Label_Cover", {.visible = false});
    controls.declare("ComBox_Cover",
                     {.visible = false, .items = std::vector<std::string>{k.yes, text::w("Нет")}});
    controls.declare("MaskEd_Dlina", {.text = ""});
    controls.declare("Pan_Soed", {.enabled = false});
    controls.declare("Otmena_11", {.enabled = false});
    controls.declare("But_Next", {.enabled = false});
    controls.declare("Label_Lot", {.text = text::w("Выберите лоток :")});
    for (const char* list : kChoiceLists) controls.declare(list, {.visible = list == kChoiceLists[0]});
}

void RouteWizard::ChooseTrayType() {
    for (StringList* list : choiceLists(*this)) list->clear();
    // The list the tray was picked from is gone: OK must not confirm a tray the user no longer sees.
    Label_Product = nothingChosen().tray;
    const std::string type = controls.chosenItem("ComBox_11");
    const auto shown = typeIndex(type);
    if (!shown) return;
    Tray_Type = type;
    showOnlyChoiceList(controls, shown);

    StringList& trays = *choiceLists(*this)[*shown];
    const auto& logic = store_->list(List::TV_Logik1);
    const std::string& trayKind = words().tray;
    for (size_t i = 0; i < logic.size(); ++i) {
        if (text::fixedField(logic[i], 21, 20) != trayKind || text::fixedField(logic[i], 41, 20) != type)
            continue;
        const int idx = static_cast<int>(i);
        trays.push_back(MakePickLine(store_->Entry(List::TV_Cod, idx), store_->Entry(List::TV_Name, idx)));
    }

    // The answer stays as it was: a "Да" given for a rolled tray still counts for another type.
    const bool rolled = type == words().rolled;
    controls.setVisible("Label_Cover", rolled);
    controls.setVisible("ComBox_Cover", rolled);
    controls.focus("MaskEd_Dlina");
}

void RouteWizard::PickTray(std::string_view listName, std::optional<size_t> row) {
    const StringList& list = listNamed(*this, listName, 0);
    if (!row || *row >= list.size() || !controls.enabled("Pan_Lot")) return;
    Label_Product = list[*row];
    const auto idx = FindProductByCode(ReadPickLine(Label_Product).code);
    showPicture(Image_11, idx ? ProductPicturePath(*idx) : std::string());
}

bool RouteWizard::FilterNumberKey(std::string_view field, char key) {
    const bool passes = (key >= '0' && key <= '9') || key == '\b' ||
                        (key == ',' && controls.text(field).find(',') == std::string::npos);
    if (!passes) prompter_->beep();
    return passes;
}

void RouteWizard::AnswerCover() {
    controls.focus("MaskEd_Dlina");
}

void RouteWizard::ConfirmTray() {
    const std::string& lengthText = controls.text("MaskEd_Dlina");
    const bool zeroLength = isZeroLength(lengthText);
    const bool noTray = Label_Product == nothingChosen().tray;
    if (zeroLength) prompter_->message(text::w("Введите отличную от нуля длину трассы!"));
    if (noTray) prompter_->message(text::w("Выберите лоток"));
    if (zeroLength || noTray) return;

    // Checked before anything changes: a tray without a usable piece length cannot be counted.
    const PickLine tray = ReadPickLine(Label_Product);
    const auto idx = FindProductByCode(tray.code);
    if (!idx) throw AppError(text::w("В каталоге нет лотка с кодом ") + tray.code);
    const auto trayLength = pieceLength(*idx);
    if (!trayLength) return refuseUncountable(tray.code);
    const text::Decimal routeLength = text::Decimal::parse(lengthText);
    const std::int64_t trayCount = text::piecesToCover(routeLength, *trayLength);
    const text::Decimal trayTotal = *trayLength * trayCount;
    const auto hangerCount = hangersAlong(trayTotal);

    reportingMissingCodes([&] {
        controls.disable("Pan_Lot");
        controls.enable("Otmena_11");

        if (Step1_Cancelled == "Yes") {
            if (Label_Product != Remembered_Line)
                discardAfterTrayChoice();
            else if (lengthText != Remembered_Length)
                discardStepThree();
        }

        Tray_Code = tray.code;
        Tray_Name = tray.name;
        Tray_Length = *trayLength;
        Tray_Type = logicField(*idx, 41, 20);
        Tray_Kit_Key = logicField(*idx, 81, 5);
        Tray_Hanger_Key = logicField(*idx, 86, 5);
        Tray_Unit = store_->Entry(List::TV_Izm, *idx);

        Tray_Count = trayCount;
        Tray_Total = trayTotal;
        Joint_Count = Tray_Count - 1;
        if (hangerCount) {
            Hanger_Count = *hangerCount;
            controls.setText("Ed_Kol_Podves", text::formatWhole(Hanger_Count));
        }

        if (Joint_Count < 1) {
            controls.enable("But_Next");
            // A single piece has no joint: connector rows of an earlier, longer route would be counted
            // wrongly.
            GroupClear(TV_Virt_Speka1);
            GroupClear(TV_Metiz_11);
        }

        const std::string total = Tray_Total.format();
        GroupClear(TV_Virt_Speka);
        GroupAppend(TV_Virt_Speka, {MakeRowLine(RowForm::One, Tray_Code, Tray_Name, total, Tray_Unit),
                                    Tray_Code, std::string(store_->Entry(List::TV_Cod1, *idx)), Tray_Name,
                                    total, Tray_Unit, std::to_string(*idx)});

        const auto typeList = typeIndex(Tray_Type);
        if (Joint_Count > 0) {
            showOnlyChoiceList(controls, typeList ? std::optional<size_t>(*typeList + 3) : std::nullopt);
            if (typeList) controls.focus(kChoiceLists[*typeList + 3]);
            controls.setText("Label_Lot", text::w("Выберите соединитель"));
        }

        clearHangerLists(*this);
        loadRequiredList(compatibilityListPath(Tray_Code), TV_Stok);
        TV_Pict21.clear();
        TV_Pict22.clear();
        listCompatibleProducts();
        splitHangers();

        const Words& k = words();
        controls.setItems("ComBox_Vid_Krep", {});
        controls.setItems("ComBox_31", {});
        if (!TV_Stena_Sb.empty() || !TV_Stena_U.empty()) controls.addItem("ComBox_Vid_Krep", k.wall);
        if (!TV_Ptl_Sb.empty() || !TV_Ptl_U.empty()) controls.addItem("ComBox_Vid_Krep", k.ceiling);
        if (!TV_Pol_Sb.empty() || !TV_Pol_U.empty()) controls.addItem("ComBox_Vid_Krep", k.floor);

        controls.enable(Joint_Count < 1 ? "But_Next" : "Pan_Soed");
        controls.enable("Otmena_11");
    });
}

std::optional<std::int64_t> RouteWizard::hangersAlong(text::Decimal total) const {
    // A spacing of 0 or one that is no number leaves the count as it was; a count too large to be one is
    // refused here, before anything changes, so that no earlier route's count stays behind unsaid.
    std::optional<text::Decimal> spacing;
    try {
        spacing = text::Decimal::parse(controls.text("MaskEd_31"));
    } catch (const ConversionError&) {
    }
    if (!spacing || *spacing <= text::Decimal()) return std::nullopt;
    return text::supportsAlong(total, *spacing);
}

void RouteWizard::refuseUncountable(std::string_view code) {
    prompter_->message(text::w("В каталоге не задана длина одной штуки продукта ") + std::string(code) +
                       text::w(" (пусто, ноль или не число): количество посчитать нельзя."));
}

void RouteWizard::discardStepThree() {
    GroupClear(TV_Virt_Speka_31);
    GroupClear(TV_Virt_Speka_32);
    for (StringList* list : {&TV_Norm_Soed3, &TV_Pict31, &TV_Pict32, &TV_Pict33}) list->clear();
    controls.setText("ComBox_Vid_Krep", "");
    controls.select("ComBox_Vid_Krep", -1);
    for (const char* combo :
         {"ComBox_31", "ComBox_Vid_Podves", "ComBox_Kons_Sp", "ComBox_Profil", "ComBox_Prof_L"})
        controls.setItems(combo, {});
    for (const char* name :
         {"ComBox_Vid_Podves", "ComBox_Kons_Sp", "ComBox_Shp_L", "ComBox_Profil", "ComBox_Prof_L",
          "Label_Vid_Podves", "Label_Konsol", "Label_Shp_L", "Label43", "Label48", "Label_Profil"})
        controls.hide(name);
    controls.disable("But_Gotovo_3");
    Label_Anker = nothingChosen().anchor;
    controls.enable("Pan_Podves");
    controls.disable("Pan_Anker");
}

void RouteWizard::discardAfterTrayChoice() {
    for (Group* group : {&TV_Virt_Speka, &TV_Virt_Speka1, &TV_Metiz_11, &TV_Virt_Speka_21, &TV_Virt_Speka_22,
                         &TV_Virt_Speka_31, &TV_Virt_Speka_32})
        GroupClear(*group);
    for (StringList* list :
         {&TV_Pict14, &TV_Pict15, &TV_Pict16, &TV_Pict21, &TV_Pict22, &TV_Norm_Soed, &TV_Norm_Soed2,
          &TV_Pict31, &TV_Pict31_AI, &TV_Pict32, &TV_Pict32_AI, &TV_Norm_Soed3})
        list->clear();
    clearHangerLists(*this);
    const NothingChosen& none = nothingChosen();
    Label_Soed = none.connector;
    Label_Akses_Soed = none.connector;
    Label_Akses = none.accessory;
    Label_Pdv = none.hanger;
    Label_Anker = none.anchor;
    controls.show("TV_Pict31");
    controls.hide("TV_Pict32");
    controls.hide("TV_Pict33");
    loadBlankPictures();
    discardStepThree();
}

void RouteWizard::loadBlankPictures() {
    bool shown = false;
    try {
        shown = pictures_->canShow(store_->hostPath(BlankPicturePath()));
    } catch (const AppError&) {
    }
    // Without the blank picture the boxes show nothing rather than a product of the discarded choice.
    const std::string picture = shown ? BlankPicturePath() : std::string();
    Image_11 = Image_21 = Image_31 = picture;
}

void RouteWizard::listCompatibleProducts() {
    const Words& k = words();
    const auto typeList = typeIndex(Tray_Type);
    StringList* connectors = typeList ? choiceLists(*this)[*typeList + 3] : nullptr;
    const bool withCover = controls.chosenItem("ComBox_Cover") == k.yes;
    const std::string total = Tray_Total.format();
    for (const std::string& entry : TV_Stok) {
        const std::string code = KitEntryCode(entry);
        const auto idx = logicProduct(code);
        if (!idx) continue;
        const std::string kind = logicField(*idx, 21, 20);
        const std::string type = logicField(*idx, 41, 20);
        const std::string name(store_->Entry(List::TV_Name, *idx));
        const std::string pickLine = MakePickLine(store_->Entry(List::TV_Cod, *idx), name);
        if (kind == k.cover && type != k.rolledCorner) {
            if (!withCover) continue;
            const auto cover = kitProduct(code);
            if (!cover) continue;
            GroupAppend(TV_Virt_Speka,
                        {MakeRowLine(RowForm::One, code, name, total, Tray_Unit), code, cover->code1, name,
                         total, Tray_Unit, std::to_string(cover->absIndex)});
        } else if (kind == k.connector) {
            if (connectors) connectors->push_back(pickLine);
        } else if (kind == k.accessory || kind == k.transition || kind == k.corner || kind == k.cover) {
            TV_Pict21.push_back(pickLine);
        } else if (kind == k.hanger) {
            addCandidate(TV_Podves, TV_Podves_AI, pickLine, std::to_string(*idx));
        }
    }
    if (Tray_Type == k.wire) {
        TV_Pict21.push_back(MakePickLine(kVirtualCorners[0], text::w("Т-образный угол")));
        TV_Pict21.push_back(MakePickLine(kVirtualCorners[1], text::w("Горизонтальный угол")));
        TV_Pict21.push_back(MakePickLine(kVirtualCorners[2], text::w("Внешний угол")));
    }
}

void RouteWizard::splitHangers() {
    const Words& k = words();
    for (size_t i = 0; i < TV_Podves.size(); ++i) {
        const std::string& pickLine = TV_Podves[i];
        const std::string& index = TV_Podves_AI[i];
        const int idx = static_cast<int>(text::parseWhole(index));
        const std::string place = logicField(idx, 41, 20);
        const std::string build = logicField(idx, 61, 20);
        const bool wall = place == k.wall, ceiling = place == k.ceiling, floor = place == k.floor;
        const bool wallFloor = place == k.wallFloor;
        if (build == k.unitary) {
            // A unitary floor-only hanger is no candidate.
            if (wall || wallFloor) addCandidate(TV_Stena_U, TV_Stena_U_AI, pickLine, index);
            if (ceiling) addCandidate(TV_Ptl_U, TV_Ptl_U_AI, pickLine, index);
            if (wallFloor) addCandidate(TV_Pol_U, TV_Pol_U_AI, pickLine, index);
        } else if (build == k.assembled && logicField(idx, 81, 20) == k.base) {
            if (wall || wallFloor) addCandidate(TV_Stena_Sb, TV_Stena_Sb_AI, pickLine, index);
            if (ceiling) addCandidate(TV_Ptl_Sb, TV_Ptl_Sb_AI, pickLine, index);
            if (floor || wallFloor) addCandidate(TV_Pol_Sb, TV_Pol_Sb_AI, pickLine, index);
        }
    }
}

void RouteWizard::PickConnector(std::string_view listName, std::optional<size_t> row, bool byClick) {
    const StringList& list = listNamed(*this, listName, 3);
    if (!row || *row >= list.size() || !controls.enabled("Pan_Soed")) return;
    if (byClick) controls.disable("But_Next");
    Label_Soed = list[*row];
    const std::string code = ReadPickLine(Label_Soed).code;
    const auto idx = FindProductByCode(code);
    showPicture(Image_11, idx ? ProductPicturePath(*idx) : std::string());
    if (byClick) loadConnectionKit(connectionKitPath(code, Tray_Kit_Key), TV_Norm_Soed);
}

void RouteWizard::ConfirmConnector() {
    if (Joint_Count < 1) return;
    if (Label_Soed == nothingChosen().connector) {
        prompter_->message(text::w("Выберите соединитель"));
        return;
    }
    allOrNothing([&] {
        Conn_Code = ReadPickLine(Label_Soed).code;
        const std::string kitPath = connectionKitPath(Conn_Code, Tray_Kit_Key);
        loadConnectionKit(kitPath, TV_Kmpl_Soed);
        GroupClear(TV_Virt_Speka1);
        GroupClear(TV_Metiz_11);
        expandKitStepOne(TV_Kmpl_Soed, store_->CatalogPath(kitPath), Joint_Count, TV_Virt_Speka1,
                         TV_Metiz_11);
        controls.enable("But_Next");
        Step1_Cancelled = "No";
    });
}

void RouteWizard::CancelStep1() {
    Step1_Cancelled = "Yes";
    const auto shown = typeIndex(controls.chosenItem("ComBox_11"));
    const auto lists = choiceLists(*this);
    for (size_t k = 0; k < 3; ++k)
        if (shown && k != *shown) lists[k]->clear();
    showOnlyChoiceList(controls, shown);
    Remembered_Line = Label_Product;
    Remembered_Length = controls.text("MaskEd_Dlina");
    controls.setText("Label_Lot", nothingChosen().trayPrompt);
    controls.enable("Pan_Lot");
    controls.disable("Pan_Soed");
    for (size_t k = 3; k < 6; ++k) lists[k]->clear();
    controls.disable("But_Next");
}

void RouteWizard::GoToStep2() {
    controls.show("TV_Pict21");
    controls.hide("TV_Pict22");
    controls.hide("Tab1");
    controls.show("Tab2");
    controls.select("PageContr_Helper", 1);
    controls.enable("But_Gotovo_2");
    if (TV_Virt_Speka_21.empty()) controls.disable("Otmena_21");
}

}  // namespace brenvoll::wizard
