/*
 * The wizard's closing step. BeginFinish counts the project's lines and shows the first question,
 * the button handlers store the answers in WizardState, and EndFinish or ReplaceRoute then merge
 * the wizard's seven row groups into one, write the rows into the project under one ProjectStep
 * and record the route with its choices. EndFinish changes nothing unless Answer_Transfer is true,
 * so the handlers must run before it. Both end with resetAfterTransfer, which empties the wizard
 * and puts its controls back for a new route.
 */
#include "core/wizard/Finish.h"

#include <stdexcept>
#include <unordered_map>

#include "core/project/ProjectLists.h"
#include "core/store/CatalogStore.h"
#include "core/text/Cp1251.h"
#include "core/text/Quantity.h"
#include "core/wizard/Lines.h"

namespace brenvoll::wizard {

using text::w;

namespace {

// The value of a quantity text that is a whole number (blanks around allowed); none otherwise.
std::optional<std::int64_t> wholeValue(std::string_view text) {
    // Only spaces are trimmed; a TAB makes the text non-whole, so it goes to the real sum.
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    const std::string_view body = text.substr(first, text.find_last_not_of(' ') - first + 1);
    const std::string_view digits = body.substr(body[0] == '-' || body[0] == '+' ? 1 : 0);
    // Eighteen digits at most, so parseWhole below always fits int64; '7,5' and a blank text give
    // none.
    if (digits.empty() || digits.size() > 18 ||
        digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    return text::parseWhole(body);
}

// Counts add as whole numbers; a metre quantity on either side makes it a real sum in the real format.
// ConversionError when a text is no number at all.
std::string addQuantities(std::string_view held, std::string_view added) {
    const auto a = wholeValue(held), b = wholeValue(added);
    // '3' + '4' gives '7'; '3' + '2,5' gives the real sum '5,5'.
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
    // Keys are views into the source groups' codes, which are not changed during the call.
    std::unordered_map<std::string_view, size_t> rowOfCode;
    for (const Group* group : groups) {
        for (size_t r = 0; r < group->size(); ++r) {
            const std::string& code = group->codes[r];
            if (!code.empty()) {
                // The stored index is target.size(), the index the row gets when appended below.
                const auto [found, fresh] = rowOfCode.try_emplace(code, target.size());
                if (!fresh) {
                    const size_t t = found->second;
                    target.quantities[t] = addQuantities(target.quantities[t], group->quantities[r]);
                    // The line then shows the latest row of the code.
                    lineFrom[t] = {group, r};
                    continue;
                }
            }
            // The line is left empty here and composed once all groups are in.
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
    // Composed last, so a merged row shows the summed quantity with the name and unit of its
    // latest row: code A with 2 in one group and 3 in a later one shows 5.
    for (size_t t = 0; t < target.size(); ++t) {
        const auto [group, r] = lineFrom[t];
        target.lines[t] = project::composeDisplayLine(target.codes[t], group->names[r], target.quantities[t],
                                                      group->units[r]);
    }
}

std::vector<project::RouteRow> routeRows(const Group& rows) {
    std::vector<project::RouteRow> out;
    out.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        out.push_back({rows.codes[i], rows.codes1[i], rows.names[i], rows.units[i], rows.quantities[i],
                       rows.absIndexes[i]});
    return out;
}

// Rows are moved out, then the group is cleared so no moved-from strings stay in it.
void appendToProject(Group& rows, project::ProjectLists& project) {
    for (size_t i = 0; i < rows.size(); ++i)
        project.append({std::move(rows.lines[i]), std::move(rows.codes[i]), std::move(rows.codes1[i]),
                        std::move(rows.names[i]), std::move(rows.quantities[i]), std::move(rows.units[i]),
                        std::move(rows.absIndexes[i]), std::string()});
    GroupClear(rows);
}

}  // namespace

Finish::Finish(WizardState& state, WizardCatalog& catalog)
    : state_(state), controls_(state.controls), catalog_(catalog) {}

void Finish::BeginFinish(const project::ProjectLists& project) {
    // Counted now, so But_Yes1Click knows whether there are lines to delete.
    state_.Prj_Row_Count = static_cast<std::int64_t>(project.size());
    controls_.show("Panel1");
    controls_.hide("Panel2");
}

bool Finish::But_Yes1Click() {
    state_.Answer_Transfer = true;
    // With an empty project the delete question is skipped and true is returned at once; otherwise
    // the second panel is shown and false returned.
    if (state_.Prj_Row_Count < 1) return true;
    controls_.hide("Panel1");
    controls_.show("Panel2");
    return false;
}

bool Finish::But_No1Click() {
    state_.Answer_Transfer = false;
    return true;
}

bool Finish::But_Yes2Click() {
    // RBut_1 checked keeps the project's lines.
    state_.Answer_Delete = !controls_.checked("RBut_1");
    return true;
}

// Closing the dialog by its frame answers neither question: nothing is transferred.
void Finish::FinishClosedByFrame() {
    state_.Answer_Transfer = false;
}

bool Finish::EndFinish(project::ProjectLists& project) {
    // Unanswered counts as no.
    if (!state_.Answer_Transfer.value_or(false)) return false;
    const bool emptyProject = state_.Prj_Row_Count < 1;
    // Lines are deleted only from a project that has some.
    const bool deleteLines = !emptyProject && state_.Answer_Delete.value_or(false);
    // Every quantity is read before anything changes. A project that keeps its lines gets the wizard's rows
    // through the staging lists, merged among themselves only.
    Group merged = mergedRows();
    // The name is filled in after the rows are appended and any routes emptied.
    project::RouteRecord record{{}, currentChoices(), routeRows(merged)};
    const bool keepLines = !emptyProject && !deleteLines;
    // Kept lines: the merged rows move into TV_Out1 and are written from there, which leaves it
    // empty; otherwise the local copy is written.
    if (keepLines) state_.TV_Out1 = std::move(merged);
    Group& rows = keepLines ? state_.TV_Out1 : merged;
    // The emptying, the new rows and the route's record are undone together; the routes emptied go too.
    const project::ProjectStep step(project);
    if (deleteLines) {
        project.clear();
        project.setRoutes({});
    }
    appendToProject(rows, project);
    // The name comes from the routes left after any emptying.
    record.name = project::nextRouteName(project.routes());
    project.addRoute(std::move(record));
    resetAfterTransfer(deleteLines);
    state_.Wizard_Done = true;
    controls_.setText("Label_Lot", nothingChosen().trayPrompt);
    return true;
}

// The order of the groups fixes the order of the rows.
Group Finish::mergedRows() const {
    Group merged{state_.TV_Out1.name};
    mergeGroups(
        {&state_.TV_Virt_Speka, &state_.TV_Virt_Speka1, &state_.TV_Virt_Speka_21, &state_.TV_Virt_Speka_31,
         &state_.TV_Metiz_11, &state_.TV_Virt_Speka_22, &state_.TV_Virt_Speka_32},
        merged);
    return merged;
}

project::RouteChoices Finish::currentChoices() const {
    project::RouteChoices c;
    c.trayType = controls_.chosenItem("ComBox_11");
    // Without a combo choice the stored tray type is used.
    if (c.trayType.empty()) c.trayType = state_.Tray_Type;
    c.trayCode = state_.Tray_Code;
    c.cover = controls_.chosenItem("ComBox_Cover");
    c.length = controls_.text("MaskEd_Dlina");
    // A connector is recorded only when the route has joints.
    if (state_.Joint_Count > 0) c.connector = state_.Conn_Code;
    c.accessories = state_.Route_Accessories;
    c.spacing = controls_.text("MaskEd_31");
    c.place = controls_.chosenItem("ComBox_Vid_Krep");
    c.construction = controls_.chosenItem("ComBox_31");
    // A unitary construction records only the hanger's code, and only when one was picked; any
    // other records the variant, console, stud and profile choices.
    if (c.construction == w("Унитарный")) {
        if (state_.Label_Pdv != nothingChosen().hanger) c.hanger = ReadPickLine(state_.Label_Pdv).code;
    } else {
        c.variant = controls_.chosenItem("ComBox_Vid_Podves");
        c.console = controls_.chosenItem("ComBox_Kons_Sp");
        c.studLength = controls_.chosenItem("ComBox_Shp_L");
        c.profile = controls_.chosenItem("ComBox_Profil");
        c.profileLength = controls_.chosenItem("ComBox_Prof_L");
    }
    c.fixing = state_.Route_Fixing;
    return c;
}

// None when no route is being replayed or the project no longer holds it.
std::optional<std::string> Finish::replacedRouteName(const project::ProjectLists& project) const {
    if (!state_.Replayed_Route) return std::nullopt;
    const auto i = project.routeById(*state_.Replayed_Route);
    if (!i) return std::nullopt;
    return project.routes()[*i].name;
}

bool Finish::AskReplace(const project::ProjectLists& project) {
    const auto name = replacedRouteName(project);
    return name && catalog_.prompter().ask(w("Заменить трассу «") + *name + w("» в проекте?"));
}

bool Finish::ReplaceRoute(project::ProjectLists& project) {
    // ReplaceRoute needs the replayed route to be in the project, which AskReplace checks first.
    const auto i = state_.Replayed_Route ? project.routeById(*state_.Replayed_Route) : std::nullopt;
    if (!i) throw std::logic_error("no route to replace");
    const project::RouteRecord& old = project.routes()[*i];
    // Everything is read and checked before the project changes.
    Group merged = mergedRows();
    // The replaced route keeps its name.
    project::RouteRecord record{old.name, currentChoices(), routeRows(merged)};
    const project::RouteSubtraction plan = project::planRouteSubtraction(project, old.rows);
    // If any of the old route's rows cannot be found, the user is told and the project stays as it
    // was.
    if (!plan.missing.empty()) {
        catalog_.prompter().message(project::missingRowsMessage(old.name, plan.missing));
        return false;
    }
    {
        // The step's block ends before the wizard is reset.
        const project::ProjectStep step(project);
        project::applyRouteSubtraction(project, plan);
        appendToProject(merged, project);
        // The new record takes the old one's place at index i.
        project.replaceRoute(*i, std::move(record));
    }
    // false: the project was not emptied, so the tray type choice stays.
    resetAfterTransfer(false);
    state_.Wizard_Done = true;
    controls_.setText("Label_Lot", nothingChosen().trayPrompt);
    return true;
}

void Finish::resetAfterTransfer(bool projectEmptied) {
    for (const GroupEntry& entry : kWizardGroups)
        if (entry.afterTransfer == AfterTransfer::Emptied) GroupClear(state_.*entry.group);
    for (const ListEntry& entry : kWizardLists)
        if (entry.afterTransfer == AfterTransfer::Emptied) (state_.*entry.list).clear();
    // -1 leaves the picture lists with nothing selected.
    controls_.select("TV_Pict31", -1);
    controls_.select("TV_Pict32", -1);
    state_.Route_Accessories.clear();
    state_.Route_AccessoriesD.clear();
    state_.Route_Fixing.clear();
    state_.Replayed_Route.reset();

    const NothingChosen& none = nothingChosen();
    state_.Label_Product = none.tray;
    state_.Label_Soed = none.connector;
    state_.Label_Akses_Soed = none.connector;
    state_.Label_Akses = none.accessory;
    state_.Label_Pdv = none.hanger;
    state_.Label_Anker = none.anchor;

    controls_.setItems("ComBox_Vid_Podves", {});
    controls_.setItems("ComBox_31", {});
    // The tray type choice is cleared only when the project was emptied.
    if (projectEmptied) controls_.select("ComBox_11", -1);

    // The rows are in the project already: a catalog without its blank picture shows nothing instead.
    catalog_.showBlankPictures(state_);

    // The controls go back to a fresh first tab: tray panel open, length and count cleared, page 0
    // shown.
    controls_.enable("Pan_Lot");
    controls_.disable("Pan_Soed");
    controls_.disable("But_Next");
    controls_.setText("MaskEd_Dlina", "");
    controls_.show("TV_Pict11");
    controls_.enable("Pan_Akses");
    controls_.disable("Pan_Akses_Soed");
    controls_.disable("But_Gotovo_2");
    controls_.setText("NumerEd_21", "0");
    controls_.show("TV_Pict21");
    controls_.hide("Tab3");
    controls_.hide("Tab2");
    controls_.show("Tab1");
    controls_.select("PageContr_Helper", 0);
}

}  // namespace brenvoll::wizard
