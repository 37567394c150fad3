/*
 * Writes and reads the route file as text: a header line, then for each route a ROUTE line,
 * single-value key lines, ACCESSORY and ROW lines, and END, with tab-separated fields and CR LF
 * line ends. kKeys ties each single-value key to its RouteChoices member for both writer and
 * reader. The reader tracks the record still open and raises an internal Failure carrying the line
 * number, turned into RouteFileError at one place.
 */
#include "core/project/RouteFile.h"

#include <array>
#include <functional>
#include <stdexcept>

#include "core/text/Cp1251.h"

namespace brenvoll::project {

namespace {

constexpr std::string_view kHeader = "BRENVOLL-ROUTES 1";

// A field never holds the separators: a tab or a line break in a text becomes a blank.
void appendField(std::string& out, std::string_view value) {
    // Each field gets a leading tab, so a line of n values splits into n + 1 fields even when a
    // value is empty.
    out += '\t';
    // Keeping separators out keeps the field count the reader expects.
    for (char c : value) out += (c == '\t' || c == '\r' || c == '\n') ? ' ' : c;
}

void appendLine(std::string& out, std::string_view key, std::initializer_list<std::string_view> values) {
    out += key;
    for (std::string_view value : values) appendField(out, value);
    out += "\r\n";
}

// The single-value keys of a record, in the order they are written.
using Member = std::string RouteChoices::*;
struct Key {
    std::string_view name;
    Member member;
};
// The first five keys are step 1 and are written before the accessories, the rest after;
// routeFileBytes splits at index 5.
constexpr std::array<Key, 15> kKeys = {{
    {"TRAYTYPE", &RouteChoices::trayType},
    {"TRAY", &RouteChoices::trayCode},
    {"COVER", &RouteChoices::cover},
    {"LENGTH", &RouteChoices::length},
    {"CONNECTOR", &RouteChoices::connector},
    {"SPACING", &RouteChoices::spacing},
    {"PLACE", &RouteChoices::place},
    {"CONSTRUCTION", &RouteChoices::construction},
    {"HANGER", &RouteChoices::hanger},
    {"VARIANT", &RouteChoices::variant},
    {"CONSOLE", &RouteChoices::console},
    {"STUDLENGTH", &RouteChoices::studLength},
    {"PROFILE", &RouteChoices::profile},
    {"PROFILELENGTH", &RouteChoices::profileLength},
    {"FIXING", &RouteChoices::fixing},
}};

// Always gives at least one field: "A\tB\t" gives "A", "B" and an empty field, a line with no tab
// gives itself.
std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        fields.push_back(
            line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) return fields;
        start = tab + 1;
    }
}

struct Failure {
    size_t line;
    std::string what;
};

}  // namespace

std::string routeFileBytes(const RouteRecords& routes) {
    std::string out;
    out += kHeader;
    out += "\r\n";
    for (const RouteRecord& route : routes) {
        appendLine(out, "ROUTE", {route.name});
        const RouteChoices& c = route.choices;
        for (size_t k = 0; k < 5; ++k) appendLine(out, kKeys[k].name, {c.*kKeys[k].member});
        for (const AccessoryChoice& a : c.accessories)
            appendLine(out, "ACCESSORY", {a.code, a.count, a.metres, a.connector});
        for (size_t k = 5; k < kKeys.size(); ++k) appendLine(out, kKeys[k].name, {c.*kKeys[k].member});
        for (const RouteRow& r : route.rows)
            appendLine(out, "ROW", {r.code, r.code1, r.name, r.unit, r.quantity, r.absIndex});
        out += "END\r\n";
    }
    return out;
}

RouteRecords readRouteFile(std::string_view bytes) {
    RouteRecords routes;
    // open stays valid: no record is added while one is open, since ROUTE then fails.
    RouteRecord* open = nullptr;
    size_t number = 0;
    size_t start = 0;
    // fail always throws, so nothing after it on a failing line runs.
    const auto fail = [&](std::string what) { throw Failure{number, std::move(what)}; };
    try {
        while (start < bytes.size()) {
            // A last line without a line break runs to the end of the bytes.
            size_t end = bytes.find('\n', start);
            if (end == std::string_view::npos) end = bytes.size();
            std::string_view line = bytes.substr(start, end - start);
            start = end + 1;
            ++number;
            // Lines may end in CR LF or LF alone.
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            if (number == 1) {
                if (line != kHeader)
                    fail(text::w("первая строка не «") + std::string(kHeader) + text::w("»"));
                continue;
            }
            // Blank lines are skipped; a file holding only the header gives no routes.
            if (line.empty()) continue;
            const auto fields = splitFields(line);
            const std::string_view key = fields[0];
            // The field count is checked before the open record, so a line with the wrong count is
            // reported for that count even outside a route.
            const auto expect = [&](size_t count) {
                if (fields.size() != count + 1)
                    fail(text::w("у ") + std::string(key) + text::w(" должно быть полей: ") +
                         std::to_string(count));
                if (!open) fail(std::string(key) + text::w(" вне трассы"));
            };
            if (key == "ROUTE") {
                if (open) fail(text::w("ROUTE до END предыдущей трассы"));
                if (fields.size() != 2) fail(text::w("у ROUTE должно быть полей: 1"));
                routes.emplace_back();
                open = &routes.back();
                open->name = std::string(fields[1]);
            } else if (key == "END") {
                if (!open) fail(text::w("END вне трассы"));
                open = nullptr;
            } else if (key == "ACCESSORY") {
                expect(4);
                open->choices.accessories.push_back({std::string(fields[1]), std::string(fields[2]),
                                                     std::string(fields[3]), std::string(fields[4])});
            } else if (key == "ROW") {
                expect(6);
                open->rows.push_back({std::string(fields[1]), std::string(fields[2]), std::string(fields[3]),
                                      std::string(fields[4]), std::string(fields[5]),
                                      std::string(fields[6])});
            } else {
                // A key seen twice in a record keeps its later value.
                const Key* known = nullptr;
                for (const Key& k : kKeys)
                    if (k.name == key) known = &k;
                if (!known) fail(text::w("неизвестное слово «") + std::string(key) + text::w("»"));
                // An unknown word is reported before any field count.
                expect(1);
                open->choices.*known->member = std::string(fields[1]);
            }
        }
        // number stays 0 only for empty bytes; both end checks report the last line read.
        if (number == 0) fail(text::w("файл пуст"));
        if (open) fail(text::w("у последней трассы нет END"));
    } catch (const Failure& failure) {
        throw RouteFileError(failure.line, failure.what);
    }
    return routes;
}

}  // namespace brenvoll::project
