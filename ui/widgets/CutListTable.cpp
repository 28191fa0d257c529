#include "widgets/CutListTable.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>
#include <set>

namespace gibomer {

CutListTable::CutListTable(QWidget* parent, const char* name, const QString& lengthHeader, const QString& countHeader)
    : QTableWidget(1, 2, parent)
{
    setObjectName(QString::fromLatin1(name));
    setHorizontalHeaderLabels({lengthHeader, countHeader});
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false); // Tab leaves the list, as it leaves every other control
    // Typing opens a cell, as F2 and a double click do; moving to a cell does not, so that
    // Insert and Delete reach the list.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
    setCurrentCell(0, 0);
}

std::vector<std::pair<std::string, std::string>> CutListTable::RowTexts() const
{
    std::vector<std::pair<std::string, std::string>> rows;
    for (int row = 0; row < rowCount(); ++row) {
        const auto text = [&](int column) {
            const QTableWidgetItem* cell = item(row, column);
            return cell ? cell->text().toStdString() : std::string();
        };
        rows.emplace_back(text(0), text(1));
    }
    return rows;
}

void CutListTable::SetRows(const std::vector<std::pair<std::string, std::string>>& rows)
{
    clearContents();
    setRowCount(std::max<int>(1, static_cast<int>(rows.size())));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        setItem(static_cast<int>(row), 0, new QTableWidgetItem(QString::fromStdString(rows[row].first)));
        setItem(static_cast<int>(row), 1, new QTableWidgetItem(QString::fromStdString(rows[row].second)));
    }
    setCurrentCell(0, 0);
}

void CutListTable::AddRow(int at)
{
    insertRow(at);
    setCurrentCell(at, 0);
}

void CutListTable::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        emit PasteAsked(QApplication::clipboard()->text());
        return;
    }
    if (state() != QAbstractItemView::EditingState) {
        if (event->key() == Qt::Key_Insert) {
            AddRow(currentRow() + 1);
            return;
        }
        if (event->key() == Qt::Key_Delete) {
            std::set<int, std::greater<>> rows;
            for (const QModelIndex& index : selectedIndexes())
                rows.insert(index.row());
            if (rows.empty() && currentRow() >= 0)
                rows.insert(currentRow());
            const int column = std::max(0, currentColumn());
            for (int row : rows)
                removeRow(row);
            if (rowCount() == 0)
                insertRow(0);
            setCurrentCell(std::min(*rows.rbegin(), rowCount() - 1), column);
            return;
        }
        if (event->key() == Qt::Key_Down && currentRow() == rowCount() - 1) {
            AddRow(rowCount()); // a new row starts at its length
            return;
        }
    }
    QTableWidget::keyPressEvent(event);
}

} // namespace gibomer
