/*
 * Builds CatalogStore contents from Node values and Row values from plain texts, so project tests
 * need no files on disk. RecordingPrompter keeps each message, error and question as UTF-8 in its
 * own vector and answers questions from a queue, so a test must queue one answer for each question
 * it expects.
 */
#pragma once
// Shared by the project tests: a small catalog built in memory and a prompter that records and answers.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "ports/Ports.h"
#include "project/ProjectLists.h"
#include "store/CatalogStore.h"
#include "text/Cp1251.h"
#include "text/Fields.h"

namespace brenvoll::project::fixture {

using text::w;

struct Node {
    int level = 0;
    std::string caption;  // UTF-8
    std::string code;
    std::string unit;    // UTF-8; empty for a heading
    std::string length;  // TV_Dlina, UTF-8
    std::string kind;    // logic columns 21-40, UTF-8
};

// Every list gets one entry per node at the same index, so the tree line, code, name, unit, length
// and logic text of a node line up. For example, code "B8" gives TV_Cod1 "1B8", and an empty code
// gives an empty TV_Cod1 entry. The logic entry joins the code and w(kind), each passed to
// padRight with 20.
inline store::CatalogStore makeCatalog(const std::vector<Node>& nodes) {
    store::CatalogStore catalog;
    std::vector<text::TreeLine> tree;
    std::vector<std::string> codes, names, units, lengths, logic, codes1;
    for (const auto& n : nodes) {
        tree.push_back({n.level, w(n.caption)});
        codes.push_back(n.code);
        codes1.push_back(n.code.empty() ? "" : "1" + n.code);
        names.push_back(w(n.caption));
        units.push_back(w(n.unit));
        lengths.push_back(w(n.length));
        logic.push_back(text::padRight(n.code, 20) + text::padRight(w(n.kind), 20));
    }
    catalog.setTree(tree);
    catalog.setList(store::List::TV_Cod, codes);
    catalog.setList(store::List::TV_Cod1, codes1);
    catalog.setList(store::List::TV_Name, names);
    catalog.setList(store::List::TV_Izm, units);
    catalog.setList(store::List::TV_Dlina, lengths);
    catalog.setList(store::List::TV_Logik1, logic);
    return catalog;
}

// A product row as adding from the card makes it (texts UTF-8 except the code).
inline Row productRow(std::string code, std::string_view name, std::string quantity, std::string_view unit,
                      std::string absIndex, std::string note = "") {
    // The fields are the composed display line, the code, "1" followed by the code, the name, the
    // quantity, the unit, absIndex and the note. The code and quantity go in unconverted; name,
    // unit and note pass through w.
    return Row{composeDisplayLine(code, w(name), quantity, w(unit)),
               code,
               "1" + code,
               w(name),
               quantity,
               w(unit),
               std::move(absIndex),
               w(note)};
}

class RecordingPrompter : public Prompter {
  public:
    void message(std::string_view text) override { messages.push_back(text::toUtf8(text)); }
    void error(std::string_view text) override { errors.push_back(text::toUtf8(text)); }
    // The question is recorded before the answer is checked, so it is kept even when ask throws. A
    // question with nothing queued throws logic_error, which makes an unexpected question fail the
    // test. Answers are used oldest first.
    bool ask(std::string_view text) override {
        questions.push_back(text::toUtf8(text));
        if (answers.empty()) throw std::logic_error("question without a queued answer");
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // Beeps are only counted, so a test can check how many there were.
    void beep() override { ++beeps; }

    std::deque<bool> answers;
    std::vector<std::string> messages, errors, questions;
    int beeps = 0;
};

}  // namespace brenvoll::project::fixture
