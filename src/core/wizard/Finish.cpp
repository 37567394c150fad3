// The finish: the dialog's answers, the seven groups merged into the project, and the reset to step 1.
#include <unordered_map>

#include "core/project/ProjectLists.h"
#include "core/store/CatalogStore.h"
#include "core/text/Cp1251.h"
#include "core/text/Quantity.h"
#include "core/wizard/RouteWizard.h"

namespace brenvoll::wizard {

using text::w;

namespace {

// The value of a quantity text that is a whole number (blanks around allowed); none otherwise.
std::optional<std::int64_t> wholeValue(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    const std::string_view body = text.substr(first, text.find_last_not_of(' ') - first + 1);
    const std::string_view digits = body.substr(body[0] == '-' || body[0] == '+' ? 1 : 0);
    if (digits.empty() || digits.size() > 18 ||
        digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    return text::parseWhole(body);
}

// Counts add as whole numbers; a metre quantity on either side makes it a real sum in the real format.
// ConversionError when a text is no number at all.
std::string addQuantities(std::string_view held, std::string_view added) {
    const auto a = wholeValue(held), b = wholeValue(added);
    if (a && b) return text::formatWhole(text::addWhole(*a, *b));
    return text::formatReal(text::parseReal(held) + text::parseReal(added));
}

// Merge_Group of each group in turn into an empty target: the first row of a code fixes that code's place,
// later rows with the code (from any group) add their quantity and rebuild its line from their own name and
// unit; rows without a code never merge.
void mergeGroups(std::initializer_list<const Group*> groups, Group& target) {
    struct Source {
        const Group* group;
        size_t row;
    };
    std::vector<Source> lineFrom;  // per target row: the row whose name and unit its line shows
    std::unordered_map<std::string_view, size_t> rowOfCode;
    for (const Group* group : groups) {
        for (size_t r = 0; r < group->size(); ++r) {
            const std::string& code = group->codes[r];
            if (!code.empty()) {
                const auto [found, fresh] = rowOfCode.try_emplace(code, target.size());
                if (!fresh) {
                    const size_t t = found->second;
                    target.quantities[t] = addQuantities(target.quantities[t], group->quantities[r]);
                    lineFrom[t] = {group, r};
                    continue;
                }
            }
            GroupAppend(target, {{},
                                 code,
                                 group->codes1[r],
                                 group->names[r],
                                 group->quantities[r],
                                 group->units[r],
                                 group->absIndexes[r]});
            lineFrom.push_back({group, r});
        }
    }
    for (size_t t = 0; t < target.size(); ++t) {
        const auto [group, r] = lineFrom[t];
        target.lines[t] = project::composeDisplayLine(target.codes[t], group->names[r], target.quantities[t],
                                                      group->units[r]);
    }
}

void appendToProject(Group& rows, project::ProjectLists& project) {
    for (size_t i = 0; i < rows.size(); ++i)
        project.append({std::move(rows.lines[i]), std::move(rows.codes[i]), std::move(rows.codes1[i]),
                        std::move(rows.names[i]), std::move(rows.quantities[i]), std::move(rows.units[i]),
                        std::move(rows.absIndexes[i]), std::string()});
    GroupClear(rows);
}

}  // namespace

void RouteWizard::declareFinishControls() {
    // TForm_Fnish: the first panel asks whether to transfer, the second whether to delete the project's
    // lines.
    controls.declare("Panel1");
    controls.declare("Panel2", {.visible = false});
    controls.declare("RBut_1", {.checked = false});
    controls.declare("RBut_2", {.checked = true});  // "Да" at program start; the choice stays between uses
}

void RouteWizard::BeginFinish(const project::ProjectLists& project) {
    Prj_Row_Count = static_cast<std::int64_t>(project.size());
    controls.show("Panel1");
    controls.hide("Panel2");
}

bool RouteWizard::But_Yes1Click() {
    Answer_Transfer = "Yes";
    if (Prj_Row_Count < 1) return true;
    controls.hide("Panel1");
    controls.show("Panel2");
    return false;
}

bool RouteWizard::But_No1Click() {
    Answer_Transfer = "No";
    return true;
}

bool RouteWizard::But_Yes2Click() {
    Answer_Delete = controls.checked("RBut_1") ? "No" : "Yes";
    return true;
}

// Closing the dialog by its frame answers neither question: nothing is transferred.
void RouteWizard::FinishClosedByFrame() {
    Answer_Transfer = "No";
}

bool RouteWizard::EndFinish(project::ProjectLists& project) {
    if (Answer_Transfer != "Yes") return false;
    const bool emptyProject = Prj_Row_Count < 1;
    const bool deleteLines = !emptyProject && Answer_Delete == "Yes";
    // Every quantity is read before anything changes. A project that keeps its lines gets the wizard's rows
    // through the staging lists, merged among themselves only.
    Group merged{TV_Out1.name};
    mergeGroups({&TV_Virt_Speka, &TV_Virt_Speka1, &TV_Virt_Speka_21, &TV_Virt_Speka_31, &TV_Metiz_11,
                 &TV_Virt_Speka_22, &TV_Virt_Speka_32},
                merged);
    const bool keepLines = !emptyProject && !deleteLines;
    if (keepLines) TV_Out1 = std::move(merged);
    Group& rows = keepLines ? TV_Out1 : merged;
    // The emptying and the new rows are undone together.
    const project::ProjectStep step(project);
    if (deleteLines) project.clear();
    appendToProject(rows, project);
    resetAfterTransfer(deleteLines);
    Wizard_Done = "1";
    controls.setText("Label_Lot", nothingChosen().trayPrompt);
    return true;
}

void RouteWizard::resetAfterTransfer(bool projectEmptied) {
    for (Group* group : {&TV_Virt_Speka, &TV_Virt_Speka1, &TV_Metiz_11, &TV_Virt_Speka_21, &TV_Virt_Speka_22,
                         &TV_Virt_Speka_31, &TV_Virt_Speka_32, &TV_Out, &TV_Out1})
        GroupClear(*group);
    for (StringList* list :
         {&TV_Pict11,     &TV_Pict12,     &TV_Pict13,      &TV_Pict14,    &TV_Pict15,    &TV_Pict16,
          &TV_Pict21,     &TV_Pict22,     &TV_Pict31,      &TV_Pict31_AI, &TV_Pict32,    &TV_Pict32_AI,
          &TV_Norm_Soed,  &TV_Norm_Soed2, &TV_Norm_Soed3,  &TV_Podves,    &TV_Podves_AI, &TV_Stena_U,
          &TV_Stena_U_AI, &TV_Stena_Sb,   &TV_Stena_Sb_AI, &TV_Ptl_U,     &TV_Ptl_U_AI,  &TV_Ptl_Sb,
          &TV_Ptl_Sb_AI,  &TV_Pol_U,      &TV_Pol_U_AI,    &TV_Pol_Sb,    &TV_Pol_Sb_AI})
        list->clear();
    controls.select("TV_Pict31", -1);
    controls.select("TV_Pict32", -1);

    const NothingChosen& none = nothingChosen();
    Label_Product = none.tray;
    Label_Soed = none.connector;
    Label_Akses_Soed = none.connector;
    Label_Akses = none.accessory;
    Label_Pdv = none.hanger;
    Label_Anker = none.anchor;

    controls.setItems("ComBox_Vid_Podves", {});
    controls.setItems("ComBox_31", {});
    if (projectEmptied) controls.select("ComBox_11", -1);

    // The rows are in the project already: a catalog without its blank picture shows nothing instead.
    loadBlankPictures();

    controls.enable("Pan_Lot");
    controls.disable("Pan_Soed");
    controls.disable("But_Next");
    controls.setText("MaskEd_Dlina", "");
    controls.show("TV_Pict11");
    controls.enable("Pan_Akses");
    controls.disable("Pan_Akses_Soed");
    controls.disable("But_Gotovo_2");
    controls.setText("NumerEd_21", "0");
    controls.show("TV_Pict21");
    controls.hide("Tab3");
    controls.hide("Tab2");
    controls.show("Tab1");
    controls.select("PageContr_Helper", 0);
}

}  // namespace brenvoll::wizard
