#include "accessibility/AccessibleNames.h"

#include "MaterialDensities.h"
#include "accessibility/AccessibleRoles.h"
#include "pages/ProfilePage.h"
#include "pages/SubPages.h"
#include "widgets/ResultCaption.h"

#include <QHash>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <array>
#include <deque>
#include <iterator>
#include <string>
#include <vector>

namespace gibomer {

namespace {

// What each material radio button is, beyond its material.
constexpr const char* Material = "материал; выбор заносит его плотность в поле «Плотность»";
constexpr const char* ProfileMaterial = "материал профиля; выбор заносит его плотность в поле «Плотность» профиля";
constexpr const char* KindOfProfile = "вид профиля по группам; выбор меняет список размеров и чертеж";

// In the order of the pages and their tab order: up to the density field, then the
// materials, then the rest.
// clang-format off
constexpr AccessibleName BeforeMaterials[] = {
    // The main window: the frame around the pages, the pages, the close button.
    {"Panel9", "Рамка страниц", nullptr},
    {"PageControl1", "Страницы", nullptr},
    {"TabSheet1", "Расчет веса", nullptr},
    {"TabSheet2", "Расчет развертки", nullptr},
    {"TabSheet13", "Сортамент", nullptr},
    {"cuttingPage", "Раскрой", nullptr},
    {"TabSheet12", "Всякое", nullptr},
    {"Button2", "Закрыть", nullptr},

    // The weight page: sheet.
    {"Panel1", "Лист", nullptr},
    {"Edit1", "Лист, толщина, мм", nullptr},
    {"Edit2", "Лист, ширина, мм", nullptr},
    {"Edit3", "Лист, длина, мм", nullptr},
    {"Edit8", "Лист, количество, шт.", nullptr},
    {"Button1", "Лист, расчет", nullptr},
    {"Label6", "Лист, результат, кг", nullptr},
    // Round bar.
    {"Panel2", "Пруток", nullptr},
    {"Edit4", "Пруток, диаметр, мм", nullptr},
    {"Edit5", "Пруток, длина, мм", nullptr},
    {"Edit9", "Пруток, количество, шт.", nullptr},
    {"Button3", "Пруток, расчет", nullptr},
    {"Label11", "Пруток, результат, кг", nullptr},
    // Pipe.
    {"Panel4", "Труба", nullptr},
    {"Edit12", "Труба, наружный диаметр, мм", nullptr},
    {"Edit13", "Труба, внутренний диаметр, мм", nullptr},
    {"Edit14", "Труба, длина, мм", nullptr},
    {"Edit15", "Труба, количество, шт.", nullptr},
    {"Button5", "Труба, расчет", nullptr},
    {"Label27", "Труба, результат, кг", nullptr},
    // Hexagon bar.
    {"Panel3", "Шестигранник", nullptr},
    {"Edit6", "Шестигранник, размер под ключ, мм", nullptr},
    {"Edit7", "Шестигранник, длина, мм", nullptr},
    {"Edit10", "Шестигранник, количество, шт.", nullptr},
    {"Button4", "Шестигранник, расчет", nullptr},
    {"Label17", "Шестигранник, результат, кг", nullptr},
    // Density and materials.
    {"Panel5", "Плотность и материалы", nullptr},
    {"Edit11", "Плотность, г/см³",
     "общая для листа, прутка, трубы и шестигранника; выбор материала заносит сюда его плотность"},
    // (the material radio buttons follow, from the density table)
};
// clang-format on

// clang-format off
constexpr AccessibleName AfterMaterials[] = {
    // The development page: the parts, and the bend panel for every part. Each sub-page, its
    // drawing and its result are named by its part, from the sub-page table (see below).
    {"PageControl2", "Детали", nullptr},
    {"Panel6", "Гиб", "радиус и толщина для всех деталей, длина дуги одного гиба"},
    {"Edit16", "Гиб, радиус R, мм", "внутренний радиус гиба, для всех деталей"},
    {"Edit17", "Гиб, толщина S, мм", "толщина листа, для всех деталей"},
    {"Button6", "Расчет дуги", nullptr},
    {"Label40", "Дуга, мм", "длина развертки одного гиба на 90°"},
    // "1 Гиб".
    {"Edit18", "1 Гиб, L, мм", "от свободного края горизонтальной полки до наружной грани вертикальной"},
    {"Edit19", "1 Гиб, L1, мм", "от нижней грани горизонтальной полки до свободного края вертикальной"},
    {"Button7", "1 Гиб, развертка", nullptr},
    // "2 Гиба", the U channel; its tab caption is shared with the Z offset's.
    {"Edit20", "2 Гиба П-образная, L1, мм", "внутренняя ширина между полками"},
    {"Edit21", "2 Гиба П-образная, H, мм", "от свободных краев полок до наружной грани стенки"},
    {"Button8", "2 Гиба П-образная, развертка", nullptr},
    // "2 Гиба", the Z offset.
    {"Edit22", "2 Гиба Z-образная, L, мм", "общая длина от свободного края верхней полки до свободного края нижней"},
    {"Edit23", "2 Гиба Z-образная, L1, мм", "от свободного края верхней полки до правой грани стенки"},
    {"Edit24", "2 Гиба Z-образная, H, мм", "общая высота от нижней грани нижней полки до верхней грани верхней"},
    {"Button9", "2 Гиба Z-образная, расчет", nullptr},
    // "3 Гиба".
    {"Edit25", "3 Гиба, L, мм", "общая длина от наружной грани левой полки до свободного края нижней полки"},
    {"Edit26", "3 Гиба, L1, мм", "внутренняя ширина верха, от левой полки до правой стенки"},
    {"Edit27", "3 Гиба, H, мм", "общая высота от нижней грани нижней полки до верхней грани верха"},
    {"Edit28", "3 Гиба, H1, мм", "от свободного края левой полки до верхней грани верха"},
    {"Button10", "3 Гиба, расчет", nullptr},
    // "4 Гиба".
    {"Edit29", "4 Гиба, L, мм", "общая длина между свободными краями полок"},
    {"Edit30", "4 Гиба, L1, мм", "внутренняя ширина верха между стенками"},
    {"Edit31", "4 Гиба, H, мм", "от нижней грани полок до верхней грани верха"},
    {"Button11", "4 Гиба, расчет", nullptr},
    // "Короб 1".
    {"Edit32", "Короб 1, L, мм", "наружная ширина"},
    {"Edit33", "Короб 1, L1, мм", "наружная высота"},
    {"Button12", "Короб 1, расчет", nullptr},
    // "Короб 2".
    {"Edit34", "Короб 2, L, мм", "наружная ширина"},
    {"Edit35", "Короб 2, L1, мм", "наружная высота"},
    {"Edit36", "Короб 2, L2, мм", "ширина щели между концами заготовки"},
    {"Button13", "Короб 2, расчет", nullptr},
    // "Петля": the drawing only.
    // "Кольцо". The second field has no caption on screen; the drawing calls it S.
    {"Edit37", "Кольцо, диаметр D, мм", "внутренний диаметр"},
    {"Button14", "Кольцо, расчет", nullptr},
    {"Edit38", "S — толщина кольца", "поле под полем D, без подписи; прибавляется к D"},

    // The profile page. Its kinds, drawings and materials are named from its tables (below).
    {"kindPanel", "Вид профиля", nullptr},
    {"drawingPanel", "Сечение профиля", nullptr},
    {"weighingPanel", "Вес профиля", nullptr},
    {"kindList", "Профиль, вид", KindOfProfile},
    {"sizeList", "Профиль, размер", "обозначение по стандарту; у квадрата и труб первым стоит «свой размер»"},
    {"sideAField", "Свой размер, сторона a, мм", nullptr},
    {"sideBField", "Свой размер, сторона b, мм", nullptr},
    {"wallField", "Свой размер, стенка s, мм", "углы трубы: снаружи R = 1,5 s, внутри r = 0,5 s"},
    {"lengthField", "Профиль, длина, мм", nullptr},
    {"countField", "Профиль, количество, шт.", nullptr},
    {"weighButton", "Профиль, расчет", nullptr},
    {"priceField", "Профиль, цена, руб. за тонну", "не обязательна: без цены стоимость не считается"},
    {"weightResult", "Профиль, вес, кг", nullptr},
    {"costResult", "Профиль, стоимость, руб.", nullptr},
    {"metresPerTonneResult", "Профиль, метров в тонне", nullptr},
    {"piecesPerTonneResult", "Профиль, штук в тонне", nullptr},
    {"lengthByWeightPanel", "Длина по весу", nullptr},
    {"weightField", "Длина по весу, вес, кг", nullptr},
    {"lengthButton", "Длина по весу, расчет", nullptr},
    {"metresResult", "Длина по весу, результат, м", nullptr},
    {"densityPanel", "Плотность и материалы профиля", nullptr},
    {"densityField", "Плотность профиля, г/см³", "для веса и длины профиля; выбор материала заносит сюда его плотность"},
    // The cut list page.
    {"kindBox", "Раскрой, профиль заготовки", "или «только длина» для заготовки без массы"},
    {"sizeBox", "Раскрой, размер заготовки", "обозначение по стандарту; рядом масса метра"},
    {"stockTable", "Раскрой, заготовки: длина, мм, и сколько на складе", "пусто — сколько нужно"},
    {"kerfField", "Раскрой, ширина реза, мм", nullptr},
    {"trimField", "Раскрой, торцовка с каждого конца, мм", nullptr},
    {"stockPriceField", "Раскрой, цена за тонну", nullptr},
    {"partsTable", "Раскрой, детали: длина, мм, и количество", "Insert добавляет строку, Delete удаляет"},
    {"planButton", "Раскрой, раскроить", nullptr},
    {"cancelButton", "Раскрой, отменить поиск", nullptr},
    {"planCopyButton", "Раскрой, копировать план", nullptr},

    // The miscellany page.
    {"Button15", "ОЙ", nullptr},
    {"Button16", "Лицензионное соглашение", nullptr},
    {"Panel7", "Пустая панель", nullptr},

    // The terms window.
    {"Memo1", "Лицензионное соглашение, текст", nullptr},
};
// clang-format on

// Both parts with a radio button for every material between them, each named by its
// material as the density table writes it beside the button.
template <std::size_t Before, std::size_t After>
constexpr auto WithMaterials(const AccessibleName (&before)[Before], const AccessibleName (&after)[After])
{
    std::array<AccessibleName, Before + MaterialDensities.size() + After> table{};
    auto next = std::copy(std::begin(before), std::end(before), table.begin());
    for (const MaterialDensity& material : MaterialDensities)
        *next++ = AccessibleName{material.option, material.caption, Material};
    std::copy(std::begin(after), std::end(after), next);
    return table;
}

// The whole table: the written-out names with the materials', then for each sub-page of
// the development page the names made from its part: the sub-page (and so its tab) "2 Гиба
// П-образная", its drawing "Чертеж: 2 Гиба П-образная" and its result "Развертка 2 Гиба
// П-образная, результат, мм".
const std::vector<AccessibleName>& Table()
{
    static std::deque<std::string> texts; // the made names, kept in place for the program's life
    static const std::vector<AccessibleName> table = [] {
        constexpr auto written = WithMaterials(BeforeMaterials, AfterMaterials);
        std::vector<AccessibleName> entries(written.begin(), written.end());
        for (const SubPage& part : SubPages) {
            const std::string name = part.part;
            entries.push_back({part.page, part.part, nullptr});
            entries.push_back({part.image, texts.emplace_back("Чертеж: " + name), nullptr});
            if (part.result)
                entries.push_back({part.result, texts.emplace_back("Развертка " + name + ", результат, мм"), nullptr});
        }
        // The profile page's kinds and their drawings, and its own materials: "Сталь, профиль".
        for (const KindDescription& kind : KindDescriptions())
            entries.push_back({texts.emplace_back(KindDrawingName(kind).toStdString()),
                               texts.emplace_back("Чертеж сечения: " + std::string(kind.name)), nullptr});
        for (std::size_t row = 0; row < MaterialDensities.size(); ++row)
            entries.push_back({ProfileDensityNames.options[row],
                               texts.emplace_back(std::string(MaterialDensities[row].caption) + ", профиль"),
                               ProfileMaterial});
        return entries;
    }();
    return table;
}

} // namespace

std::span<const AccessibleName> AccessibleNames()
{
    return Table();
}

namespace {

// The table by object name, made once: a window's controls are then each looked up once,
// instead of the whole window being searched for every row.
const QHash<QString, const AccessibleName*>& ByObject()
{
    static const QHash<QString, const AccessibleName*> index = [] {
        QHash<QString, const AccessibleName*> byObject;
        for (const AccessibleName& entry : Table())
            byObject.insert(QString::fromLatin1(entry.object.data(), qsizetype(entry.object.size())), &entry);
        return byObject;
    }();
    return index;
}

void Apply(QWidget* widget, const AccessibleName& entry)
{
    const QString name = QString::fromUtf8(entry.name.data(), qsizetype(entry.name.size()));
    const QString description = entry.description ? QString::fromUtf8(entry.description) : QString();
    if (auto* caption = qobject_cast<ResultCaption*>(widget))
        caption->SetAccessiblePurpose(name, description);
    else
        widget->setAccessibleName(name);
    if (!description.isEmpty())
        widget->setAccessibleDescription(description);
    // A page of a tab control: its tab is read with the same name.
    if (auto* stack = qobject_cast<QStackedWidget*>(widget->parentWidget())) {
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) {
            const int index = tabs->indexOf(widget);
            if (index >= 0)
                tabs->tabBar()->setAccessibleTabName(index, name);
        }
    }
}

} // namespace

void ApplyAccessibleNames(QWidget* window)
{
    InstallAccessibleRoles();
    const QHash<QString, const AccessibleName*>& byObject = ByObject();
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        const auto found = byObject.constFind(widget->objectName());
        if (found != byObject.cend())
            Apply(widget, **found);
    }
}

} // namespace gibomer
