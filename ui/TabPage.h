#pragma once
// A top-level page of the main window. The main window chains the focus through the
// pages' controls in the order each page gives.
#include <QList>
#include <QWidget>

namespace gibomer {

class TabPage : public QWidget {
public:
    explicit TabPage(const char* name, QWidget* parent = nullptr) : QWidget(parent)
    {
        setObjectName(QString::fromLatin1(name));
    }

    // The page's controls in the order Tab walks them (controls that take no Tab stop at
    // the moment, such as unchecked radio buttons, are skipped by Tab all the same).
    virtual QList<QWidget*> TabOrder() const { return {}; }
};

} // namespace gibomer
