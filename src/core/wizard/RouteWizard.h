#pragma once
// The route wizard: its groups, lists, chosen-line labels, variables and control states, and the operations
// of its three steps and the finish. Plain data and functions: the windows only show this state and forward
// the user's actions to the operations.
//
// The operations are members of RouteWizard, one source file per part of the behaviour:
//   WizardCatalog.cpp  reading the catalog, kit files and pictures, shared by the steps
//   StepOne.cpp        tray, cover, route length, connector
//   StepTwo.cpp        accessories and their connectors
//   StepThree*.cpp     hanger spacing and choice, hanger kit, fixings and the step's cancels
//   StepThreeLoad.cpp  the load check beside the spacing (its arithmetic in LoadCheck.cpp)
//   Finish.cpp         the transfer into the project and the reset
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/controls/ControlStates.h"
#include "core/ports/Ports.h"
#include "core/text/Decimal.h"
#include "core/text/Errors.h"
#include "core/wizard/LoadCheck.h"
#include "core/wizard/WizardGroup.h"

namespace brenvoll::store {
class CatalogStore;
}
namespace brenvoll::project {
class ProjectLists;
}

namespace brenvoll::wizard {

using StringList = std::vector<std::string>;

// What the wizard shows while nothing is chosen: the chosen-line labels' placeholders, and step 1's prompt
// once it is back at the tray choice (Windows-1251).
struct NothingChosen {
    std::string tray;        // Label_Product
    std::string connector;   // Label_Soed, Label_Akses_Soed
    std::string accessory;   // Label_Akses
    std::string hanger;      // Label_Pdv
    std::string anchor;      // Label_Anker
    std::string trayPrompt;  // Label_Lot after a cancel or a transfer
};
const NothingChosen& nothingChosen();

// The most accessories the arrows beside step 2's count reach; a typed count may be larger.
inline constexpr std::int64_t kAccessoryCountMaximum = 20000;

class RouteWizard {
  public:
    RouteWizard(const store::CatalogStore& store, Prompter& prompter, PictureProbe& pictures);

    // ---- Results (wizard groups) -----------------------------------------------------------------------
    Group TV_Virt_Speka{"TV_Virt_Speka"};
    Group TV_Virt_Speka1{"TV_Virt_Speka1"};
    Group TV_Metiz_11{"TV_Metiz_11"};
    Group TV_Virt_Speka_21{"TV_Virt_Speka_21"};
    Group TV_Virt_Speka_22{"TV_Virt_Speka_22"};
    Group TV_Virt_Speka_21D{"TV_Virt_Speka_21", "D"};  // step 2's undo copies
    Group TV_Virt_Speka_22D{"TV_Virt_Speka_22", "D"};
    Group TV_Virt_Speka_31{"TV_Virt_Speka_31"};
    Group TV_Virt_Speka_32{"TV_Virt_Speka_32"};
    Group TV_Out{"TV_Out"};    // the finish: the group being merged
    Group TV_Out1{"TV_Out1"};  // the finish: staging for a project that keeps its lines

    // ---- Choice, work and view lists ---------------------------------------------------------------------
    StringList TV_Pict11, TV_Pict12, TV_Pict13;  // trays by type
    StringList TV_Pict14, TV_Pict15, TV_Pict16;  // connectors by type
    StringList TV_Pict21, TV_Pict22;             // accessories; connectors of a corner or transition
    StringList TV_Stok, TV_Stok2;
    StringList TV_Kmpl_Soed, TV_Kmpl_Soed3;
    StringList TV_Norm_Soed, TV_Norm_Soed2;
    StringList TV_Podves, TV_Podves_AI;
    StringList TV_Stena_U, TV_Stena_U_AI, TV_Ptl_U, TV_Ptl_U_AI, TV_Pol_U, TV_Pol_U_AI;
    StringList TV_Stena_Sb, TV_Stena_Sb_AI, TV_Ptl_Sb, TV_Ptl_Sb_AI, TV_Pol_Sb, TV_Pol_Sb_AI;
    // Step 3.
    StringList TV_Pict31, TV_Pict31_AI, TV_Pict32, TV_Pict32_AI, TV_Pict33;
    StringList TV_Norm_Soed3, TV_Norm_Soed3D;
    StringList TV_Podv_Sb, TV_ComBox_Kons_AI, TV_Kmpl_Podves, TV_Stok_3, TV_Anker;
    // The list window TFormShowSpec.
    StringList TV_ShowSpec;

    // ---- Chosen-line state (hidden labels; nothingChosen() while nothing is chosen)
    // ------------------------
    std::string Label_Product = nothingChosen().tray;
    std::string Label_Soed = nothingChosen().connector;
    std::string Label_Akses = nothingChosen().accessory;
    std::string Label_Akses_Soed = nothingChosen().connector;
    std::string Label_Pdv = nothingChosen().hanger;
    std::string Label_AI_Podves;
    std::string Label_Anker = nothingChosen().anchor;
    std::string Label_AI_Anker;

    // ---- Variables ----------------------------------------------------------------------------------------
    std::string Tray_Type, Tray_Code, Tray_Name, Tray_Kit_Key, Tray_Hanger_Key, Tray_Unit;
    text::Decimal Tray_Length, Tray_Total;
    std::int64_t Tray_Count = 0, Joint_Count = 0, Hanger_Count = 0;
    std::string Conn_Code;
    std::string Akses_Code, Akses_Name, Akses_Kind, Akses_Kit_Key, Akses_Unit;
    int Akses_AI = 0;
    std::string AkSoed_Code, AkSoed_Name;
    std::int64_t Akses_Count = 0;
    std::string Remembered_Line, Remembered_Length;
    std::string Step1_Cancelled = "No";
    std::string Wizard_Done = "0";
    std::string Hanger_Key, Fixing_Suffix;
    // The finish dialog TForm_Fnish.
    std::int64_t Prj_Row_Count = 0;
    std::string Answer_Transfer, Answer_Delete;

    // Pictures shown, as catalog paths relative to the root (Windows-1251, backslashes); empty: none.
    std::string Image_11, Image_21, Image_31;

    // Every control the operations switch, of the three steps (Helper tab) and of TForm_Fnish.
    controls::ControlStates controls;

    // ---- Names for the scenario driver --------------------------------------------------------------------
    // Every list and group column above by its name; nullptr for another name.
    const StringList* listByName(std::string_view name) const;
    // Chosen-line labels and variables as text (numbers in the quantity text); none for another name.
    std::optional<std::string> valueByName(std::string_view name) const;
    std::vector<std::string> listNames() const;
    std::vector<std::string> valueNames() const;

    // ---- Shared (WizardCatalog.cpp) -----------------------------------------------------------------------
    // The list window TFormShowSpec: a double-click on TV_Virt_Speka, TV_Norm_Soed, TV_Virt_Speka_21 or
    // TV_Norm_Soed2 copies that list into TV_ShowSpec; closing the view empties it.
    void ShowSpec(std::string_view listName);
    void CloseSpec();

    // ---- Step 1 (StepOne.cpp) -----------------------------------------------------------------------------
    // User input the window hands over before an operation reads it: typed texts and chosen items live in
    // `controls` (MaskEd_Dlina, ComBox_11, ComBox_Cover, MaskEd_31, NumerEd_21, NumerEd_21_LM, …).
    void ChooseTrayType();
    // A click on, or a character key in, TV_Pict11/12/13 (list by name); row is none without a selection.
    void PickTray(std::string_view listName, std::optional<size_t> row);
    // A key typed into MaskEd_Dlina or NumerEd_21_LM (Windows-1251 character; '\b' backspace): true when it
    // may go in; a refused key beeps.
    bool FilterNumberKey(std::string_view field, char key);
    void AnswerCover();  // a change of ComBox_Cover
    void ConfirmTray();
    // byClick: a mouse click (the key operation leaves out disabling "Готово" and the normative kit).
    void PickConnector(std::string_view listName, std::optional<size_t> row, bool byClick);
    void ConfirmConnector();
    void CancelStep1();
    void GoToStep2();

    // ---- Step 2 (StepTwo.cpp) -----------------------------------------------------------------------------
    void PickAccessory(std::optional<size_t> row);
    // Any change of NumerEd_21 (typing, the up-down): the new text.
    void FilterCount(std::string_view typed);
    // The up-down arrows UpD_21 beside NumerEd_21: the count moved by steps within 0 …
    // kAccessoryCountMaximum.
    void StepAccessoryCount(int steps);
    // Any change of NumerEd_21_LM: the new text.
    void EnterMetres(std::string_view typed);
    void ConfirmAccessory();
    void PickAccessoryConnector(std::optional<size_t> row);
    void ConfirmAccessoryConnector();
    void AddNextAccessory();
    void UndoAccessory();
    void BackToStep1();
    void GoToStep3();

    // ---- Step 3 (StepThree*.cpp) --------------------------------------------------------------------------
    void MaskEd_31Change(std::string_view typed);
    void ComBox_Vid_KrepChange();
    void ComBox_31Change();
    void ComBox_Vid_PodvesClick();
    void ComBox_Vid_PodvesChange();
    void ComBox_Kons_SpClick();
    void ComBox_Kons_SpChange();
    void ComBox_Shp_LChange();
    void ComBox_ProfilChange();
    void ComBox_Prof_LClick();
    void TV_Pict31Click(std::optional<size_t> row);
    void OK_31Click();
    void TV_Pict32Click(std::optional<size_t> row);
    void OK_33Click();
    void Otmena_31Click();
    void But_Verch_31Click();
    void But_Nazad_3Click();
    // The load check: the cable load typed into Ed_CableLoad, and the panel's labels made again from the
    // tray, cover and hanger chosen, the spacing and the cable load. It changes nothing else and never stops
    // an operation; the window refreshes it after every operation.
    void Ed_CableLoadChange(std::string_view typed);
    void LoadCheckRefresh();

    // ---- The finish (Finish.cpp) --------------------------------------------------------------------------
    // "Готово" of step 3 in three parts, since the dialog is modal: the window calls BeginFinish, shows
    // TForm_Fnish until it closes (its buttons call the three handlers, which say whether the dialog closes),
    // then calls EndFinish with the project.
    void BeginFinish(const project::ProjectLists& project);
    bool But_Yes1Click();
    bool But_No1Click();
    bool But_Yes2Click();
    void FinishClosedByFrame();
    // True when the rows were transferred (the main window then shows the project).
    bool EndFinish(project::ProjectLists& project);

  private:
    // Pointers, so that an operation can put the whole state back when it stops half-way.
    const store::CatalogStore* store_;
    Prompter* prompter_;
    PictureProbe* pictures_;

    // ---- Shared helpers (WizardCatalog.cpp) ---------------------------------------------------------------
    // Catalog facts of one product; all texts Windows-1251.
    struct Product {
        int absIndex = -1;
        std::string code, code1, name, unit, kind;
    };
    std::optional<int> FindProductByCode(std::string_view code) const;  // last match wins
    std::optional<int> findByLogicCode(std::string_view code) const;  // logic columns 1–20, last match wins
    std::string logicField(int absIndex, int firstColumn, int width) const;
    Product product(int absIndex) const;
    // The product of a kit or compatibility entry's code; none when the catalog lacks it: the code is noted
    // for reportMissingCodes and the caller skips the entry.
    std::optional<Product> kitProduct(const std::string& code);
    // Tells the user once which kit codes the operation skipped, then forgets them.
    void reportMissingCodes();
    std::vector<std::string> missingCodes_;

    // LoadCatalogList: the list file at the catalog path replaces target; false (target untouched) when the
    // file cannot be opened. A file that opens but is malformed throws its FileError.
    bool LoadCatalogList(std::string_view relativePath, StringList& target) const;
    // A list the operation cannot go on without: FileError naming the file when it cannot be opened.
    void loadRequiredList(std::string_view relativePath, StringList& target) const;
    // A connection kit: "Коплект продуктов для соединения не найден!" and an empty target when missing.
    void loadConnectionKit(std::string_view relativePath, StringList& target);

    // Picture paths relative to the catalog root.
    std::string ProductPicturePath(int absIndex) const;
    static std::string VirtualCornerPicturePath(std::string_view code);
    static std::string BlankPicturePath();
    // Shows the picture in `image` when it can be shown; "Изображение не найдено!" and the old picture kept
    // otherwise.
    void showPicture(std::string& image, const std::string& relativePath);

    // Expands a kit with the step-1 rules: quantity = per-unit quantity × multiplier as a whole number,
    // entries of quantity 0 skipped, each part its own form-1 row, "Метиз" into fasteners, the rest into
    // parts.
    void expandKitStepOne(const StringList& kit, std::string_view kitName, std::int64_t multiplier,
                          Group& parts, Group& fasteners);

    // ---- Steps 1, 2 and 3 ----
    // Runs an operation that may skip kit or compatibility codes the catalog lacks, and tells the user of
    // them once at its end, also when it stops with an error.
    template <class Body>
    void reportingMissingCodes(Body&& body) {
        missingCodes_.clear();
        try {
            body();
        } catch (...) {
            reportMissingCodes();
            throw;
        }
        reportMissingCodes();
    }
    // Runs an operation that expands kits all or nothing: when it stops with an error, the wizard is put back
    // as it was (no group keeps part of a kit, no button changed) and the codes it skipped are forgotten;
    // otherwise the user is told once which kit or compatibility codes it skipped.
    template <class Body>
    void allOrNothing(Body&& body) {
        missingCodes_.clear();
        RouteWizard before = *this;
        try {
            body();
        } catch (...) {
            *this = std::move(before);
            throw;
        }
        reportMissingCodes();
    }
    // Runs expand(entry) for every entry of a kit; an error of an entry names the kit (a catalog path, or
    // the kit view the user sees) and the entry's line.
    template <class Expand>
    static void forEachKitEntry(const StringList& kit, std::string_view kitName, Expand&& expand) {
        for (size_t i = 0; i < kit.size(); ++i) {
            try {
                expand(kit[i]);
            } catch (const ConversionError& e) {
                throw ConversionError(kitLineError(kitName, i, e.message()));
            }
        }
    }
    static std::string kitLineError(std::string_view kitName, size_t index, const std::string& message);
    // The product whose logic code (columns 1–20) is code; none when the catalog lacks it (noted as
    // kitProduct).
    std::optional<int> logicProduct(const std::string& code);
    // TV_Dlina of a product when it can count pieces: a number greater than zero; none otherwise.
    std::optional<text::Decimal> pieceLength(int absIndex) const;
    // The blank picture into Image_11, Image_21 and Image_31 (nothing shown when it cannot be).
    void loadBlankPictures();
    // ConfirmTray after a cancel: another length drops step 3, another tray everything after the tray choice.
    void discardStepThree();
    void discardAfterTrayChoice();
    // ConfirmTray's reading of TV_Stok: cover rows, connector, accessory and hanger lists; then the split of
    // the hangers into step 3's candidate lists.
    void listCompatibleProducts();
    void splitHangers();
    // ConfirmTray's hanger count for a tray total at the spacing of MaskEd_31; none when the spacing gives
    // none (zero, or not a number yet).
    std::optional<std::int64_t> hangersAlong(text::Decimal total) const;
    // Tells the user that a metre product without a usable piece length cannot be counted.
    void refuseUncountable(std::string_view code);
    // ConfirmAccessory's ways: the accessory kit, or the connectors of a corner or transition.
    void expandAccessoryKit(std::int64_t count, bool metreAccessory);
    void offerAccessoryConnectors(int absIndex, const std::string& unit, std::int64_t count);
    // Expands a kit with the step-2 rules: per-unit quantity × multiplier, merged by code.
    void expandKitStepTwo(const StringList& kit, std::string_view kitName, std::int64_t multiplier);
    // The connection kit of the corner or transition being confirmed with connector AkSoed_Code.
    std::string accessoryConnectionKitPath() const;

    // ---- Step 3 and the finish ----
    // The hanger confirmation. replay: the fixing was taken back, so an assembled hanger's kit comes from the
    // saved copy TV_Norm_Soed3D and the take-back decides the buttons.
    void confirmHanger(bool replay);
    // The stud and tape variants: each entry's quantity by its unit ("Шт" per hanger, profile in whole bars
    // of the piece length profileLength, tape in whole rolls of tapeLength per hanger; an empty length: that
    // unit cannot be computed). Entries of quantity 0 are kept; entries that cannot be computed are skipped
    // and noted for reportUncomputed.
    void expandMeasuredKit(const StringList& kit, std::string_view kitName, std::string_view profileLength,
                           std::string_view tapeLength);
    void reportUncomputed();
    void listFixings();
    // Empties every list and choice of the three steps after the rows went into the project.
    void resetAfterTransfer(bool projectEmptied);
    std::vector<std::string> uncomputedCodes_;
    // Whether the last variant click found its picture and kit: the choices after a failed one stay closed.
    bool variantLoaded_ = false;

    void declareControls();
    void declareStepOneControls();
    void declareStepTwoControls();
    void declareStepThreeControls();
    void declareFinishControls();
    void declareLoadCheckControls();
    LoadCheckInput loadCheckInput(text::Decimal cableLoad) const;
};

}  // namespace brenvoll::wizard
