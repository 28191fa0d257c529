#pragma once
// A two-column list of numbers typed as texts (a length and a count), kept from the keyboard:
// Insert adds a row below the current one, Delete removes the selected rows (a cell being
// edited keeps Delete for its text), the Down arrow on the last row adds a row (its length cell current), and the
// paste key hands the clipboard's text to whoever listens, who reads it as rows.
#include <QTableWidget>

#include <string>
#include <utility>
#include <vector>

namespace gibomer {

class CutListTable : public QTableWidget {
    Q_OBJECT
public:
    CutListTable(QWidget* parent, const char* name, const QString& lengthHeader, const QString& countHeader);

    // The rows' texts, as typed, in UTF-8.
    std::vector<std::pair<std::string, std::string>> RowTexts() const;
    // Replaces every row.
    void SetRows(const std::vector<std::pair<std::string, std::string>>& rows);
    void AddRow(int at);

signals:
    void PasteAsked(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace gibomer
