#pragma once
// A top-level page of the main window. A page is made empty and gets its controls from
// Build(), once: the main window builds the page that is shown at start-up at once and may
// build the hidden ones just after its first paint, so that the window shows sooner. The
// main window chains the focus through the built pages' controls in the order each page
// gives.
#include <QList>
#include <QWidget>

namespace gibomer {

class TabPage : public QWidget {
public:
    explicit TabPage(const char* name, QWidget* parent = nullptr) : QWidget(parent)
    {
        setObjectName(QString::fromLatin1(name));
    }

    // Makes the page's controls; does nothing the second time.
    void Build()
    {
        if (built_)
            return;
        built_ = true;
        // Controls made on a page that is on screen would stay hidden; showing the page
        // again shows them.
        const bool shown = isVisible();
        if (shown)
            hide();
        BuildControls();
        if (shown)
            show();
    }

    bool IsBuilt() const { return built_; }

    // Whether the page waits to be built until it is first shown, rather than being built
    // right after the window's first paint: a page that few users open, whose controls cost
    // more than the window's own start-up should carry.
    virtual bool BuiltWhenFirstShown() const { return false; }

    // The page's controls in the order Tab walks them (controls that take no Tab stop at
    // the moment, such as unchecked radio buttons, are skipped by Tab all the same). Only
    // asked of a built page.
    virtual QList<QWidget*> TabOrder() const { return {}; }

protected:
    virtual void BuildControls() = 0;

private:
    bool built_ = false;
};

} // namespace gibomer
