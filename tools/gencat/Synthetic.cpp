/*
 * Builds a catalog source of n nodes: sections, pages under a section and products under a page,
 * each node's parent being the index of its owner in source.nodes. Product attributes cycle with
 * the node number, so the same n always gives the same source.
 */
#include "Synthetic.h"

#include "core/text/Cp1251.h"

namespace gencat {

Source syntheticSource(int n) {
    using brenvoll::text::w;
    static const char* kinds[] = {"Лоток", "Крышка", "Соединитель", "Аксессуар", "Подвес", "Метиз"};
    static const char* types[] = {"Прокатный", "Проволочный", "Лестничный"};
    static const char* units[] = {"Шт", "Шт", "М", "Шт", "Рул", "Шт", "Шт"};
    Source source;
    // section and page hold the node index of the current section and page, or -1 before the first
    // one.
    int section = -1, page = -1, pagesInSection = 0, productsInPage = 0;
    for (int k = 0; k < n; ++k) {
        Node node;
        node.where = "synthetic:" + std::to_string(k);
        // A new section starts at the first node, or when the current page holds 24 products and
        // the section already has 12 pages. For example, k=0 is a section, k=1 a page, 2..25 its
        // products and 26 the next page; the twelfth page is 276, its products end at 300, and 301
        // opens the next section, so each section spans 301 nodes.
        if (section < 0 || (productsInPage >= 24 && pagesInSection >= 12)) {
            node.kind = Node::Kind::Section;
            node.caption = w("Раздел каталога номер ") + std::to_string(k);
            section = k;
            page = -1;
            pagesInSection = 0;
            productsInPage = 0;
        } else if (page < 0 || productsInPage >= 24) {
            node.kind = Node::Kind::Page;
            node.level = 1;
            node.parent = section;
            node.caption = w("Страница с описанием группы изделий ") + std::to_string(k);
            page = k;
            ++pagesInSection;
            productsInPage = 0;
        } else {
            node.kind = Node::Kind::Product;
            node.level = 2;
            node.parent = page;
            // For k=5 the code is "SYN-100005.35"; for k=6, a multiple of 3, it is
            // "SYN-100006.60-HDZ".
            const std::string number = std::to_string(100000 + k);
            node.caption = w("Изделие кабеленесущей системы оцинкованное, типоразмер ") + number;
            node.attrs["code"] = "SYN-" + number + (k % 3 ? ".35" : ".60-HDZ");
            node.attrs["code1"] = std::to_string(500000 + k);
            node.attrs["unit"] = w(units[k % 7]);
            // Decimal comma, e.g. k=23 gives "6,3".
            node.attrs["weight"] = std::to_string(k % 17) + "," + std::to_string(k % 10);
            node.attrs["length"] = k % 7 == 2 ? "3" : "0";
            node.attrs["price"] = std::to_string(100 + k % 900) + ",50";
            node.attrs["volume"] = "0,00" + std::to_string(k % 10);
            node.attrs["kind"] = w(kinds[k % 6]);
            node.attrs["type"] = w(types[k % 3]);
            node.attrs["kit"] = "K" + std::to_string(k % 1000);
            node.attrs["hanger"] = "H" + std::to_string(k % 100);
            node.attrs["variant"] = w("Вариант исполнения для синтетического каталога");
            node.attrs["fixkey"] = std::to_string(k % 9 + 1);
            ++productsInPage;
        }
        // k equals the node's index in source.nodes, which is why section and page can serve as
        // parent indices.
        source.nodes.push_back(std::move(node));
    }
    return source;
}

}  // namespace gencat
