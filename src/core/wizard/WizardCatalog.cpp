// What the steps share: reading the catalog, kit files and pictures, and the list window.
#include <algorithm>

#include "core/store/CatalogStore.h"
#include "core/text/Cp1251.h"
#include "core/text/Errors.h"
#include "core/text/Quantity.h"
#include "core/wizard/Lines.h"
#include "core/wizard/RouteWizard.h"

namespace brenvoll::wizard {

using store::List;

namespace {
// The code as the user reads it: an entry without "_" is its own code, padded and with its quantity.
std::string shownCode(const std::string& code) {
    std::string shown = code.substr(0, 77);
    while (!shown.empty() && shown.back() == ' ') shown.pop_back();
    return shown;
}

// An empty code names no part, so it is skipped without a word.
void noteMissing(std::vector<std::string>& missing, const std::string& code) {
    if (code.empty()) return;
    const std::string shown = shownCode(code);
    if (std::find(missing.begin(), missing.end(), shown) == missing.end()) missing.push_back(shown);
}
}  // namespace

std::optional<int> RouteWizard::FindProductByCode(std::string_view code) const {
    return store_->FindByCode(code);
}

std::optional<int> RouteWizard::findByLogicCode(std::string_view code) const {
    return store_->findByLogicCode(code);
}

std::string RouteWizard::logicField(int absIndex, int firstColumn, int width) const {
    return store_->LogicField(absIndex, firstColumn, width);
}

RouteWizard::Product RouteWizard::product(int absIndex) const {
    return {absIndex,
            std::string(store_->Entry(List::TV_Cod, absIndex)),
            std::string(store_->Entry(List::TV_Cod1, absIndex)),
            std::string(store_->Entry(List::TV_Name, absIndex)),
            std::string(store_->Entry(List::TV_Izm, absIndex)),
            logicField(absIndex, 21, 20)};
}

std::optional<RouteWizard::Product> RouteWizard::kitProduct(const std::string& code) {
    if (auto idx = FindProductByCode(code)) return product(*idx);
    noteMissing(missingCodes_, code);
    return std::nullopt;
}

std::optional<int> RouteWizard::logicProduct(const std::string& code) {
    if (auto idx = findByLogicCode(code)) return idx;
    noteMissing(missingCodes_, code);
    return std::nullopt;
}

std::optional<text::Decimal> RouteWizard::pieceLength(int absIndex) const {
    try {
        const auto length = text::Decimal::parse(store_->Entry(List::TV_Dlina, absIndex));
        if (length > text::Decimal()) return length;
    } catch (const ConversionError&) {
    }
    return std::nullopt;
}

void RouteWizard::reportMissingCodes() {
    if (missingCodes_.empty()) return;
    std::string list;
    for (const auto& code : missingCodes_) list += (list.empty() ? "" : ", ") + code;
    missingCodes_.clear();
    prompter_->message(text::w("В каталоге нет продуктов с кодами: ") + list +
                       text::w(". Строки с этими кодами пропущены."));
}

bool RouteWizard::LoadCatalogList(std::string_view relativePath, StringList& target) const {
    std::string bytes;
    try {
        bytes = store_->readFile(relativePath);
    } catch (const FileError&) {
        return false;
    }
    target = text::parseTreeTexts(bytes, store_->CatalogPath(relativePath));
    return true;
}

void RouteWizard::loadRequiredList(std::string_view relativePath, StringList& target) const {
    if (!LoadCatalogList(relativePath, target))
        throw FileError(text::w("Не удаётся открыть файл ") + store_->CatalogPath(relativePath));
}

void RouteWizard::loadConnectionKit(std::string_view relativePath, StringList& target) {
    if (LoadCatalogList(relativePath, target)) return;
    target.clear();
    prompter_->message(text::w("Коплект продуктов для соединения не найден!"));
}

std::string RouteWizard::ProductPicturePath(int absIndex) const {
    const std::string path(store_->Entry(List::TV_Path_P1, absIndex));
    const size_t at = path.find("Picture");
    if (at == std::string::npos) return {};
    return path.substr(0, at) + "Pictur0" + path.substr(at + 7, 255);
}

std::string RouteWizard::VirtualCornerPicturePath(std::string_view code) {
    return "Pictur0\\" + std::string(code) + ".jpg";
}

std::string RouteWizard::BlankPicturePath() {
    return "BLANK\\Pict_BLANK.jpg";
}

void RouteWizard::showPicture(std::string& image, const std::string& relativePath) {
    bool shown = false;
    try {
        shown = !relativePath.empty() && pictures_->canShow(store_->hostPath(relativePath));
    } catch (const AppError&) {
        shown = false;  // a path that leads outside the catalog shows nothing
    }
    if (shown)
        image = relativePath;
    else
        prompter_->message(text::w("Изображение не найдено!"));
}

void RouteWizard::expandKitStepOne(const StringList& kit, std::string_view kitName, std::int64_t multiplier,
                                   Group& parts, Group& fasteners) {
    static const std::string fastener = text::w("Метиз");
    forEachKitEntry(kit, kitName, [&](const std::string& entry) {
        const std::string code = KitEntryCode(entry);
        if (code.empty()) return;  // blank lines and entries that begin with "_" name no part
        const std::int64_t quantity = KitEntryQty(entry) * multiplier;
        if (quantity == 0) return;
        const auto part = kitProduct(code);
        if (!part) return;
        const std::string count = text::formatWhole(quantity);
        GroupAppend(part->kind == fastener ? fasteners : parts,
                    {MakeRowLine(RowForm::One, code, part->name, count, part->unit), code, part->code1,
                     part->name, count, part->unit, std::to_string(part->absIndex)});
    });
}

std::string RouteWizard::kitLineError(std::string_view kitName, size_t index, const std::string& message) {
    return std::string(kitName) + text::w(", строка ") + std::to_string(index + 1) + ": " + message;
}

void RouteWizard::ShowSpec(std::string_view listName) {
    const StringList* list = listByName(listName);
    if (!list) throw std::logic_error("no wizard list " + std::string(listName));
    TV_ShowSpec = *list;
}

void RouteWizard::CloseSpec() {
    TV_ShowSpec.clear();
}

}  // namespace brenvoll::wizard
