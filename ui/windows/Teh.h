#pragma once
// The main window "Гибомер": the page control with its four pages inside a bevelled panel,
// and the "Закрыть" button under it. Closing it ends the program.
#include "pages/DecimalSeparator.h"
#include "widgets/Controls.h"

#include <QTabWidget>

namespace gibomer {
class BendingPage;
class DevelopmentPage;
class MiscPage;
class ProfilePage;
class TabPage;
class WeightPage;
} // namespace gibomer

class TForm1 : public QWidget {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 602;
    static constexpr int ClientHeight = 527;
    // The window's outer top-left corner at start, where the screen has room for it there.
    static constexpr QPoint Place{276, 133};

    // When the pages are built. Hidden pages built after the first paint let the window show
    // sooner at start-up; they are complete a few milliseconds later.
    enum class PageBuilding {
        AllAtOnce,
        HiddenAfterFirstPaint,
    };

    explicit TForm1(gibomer::DecimalSeparator separator, PageBuilding building = PageBuilding::AllAtOnce,
                    QWidget* parent = nullptr);

    // Builds every page that is not built yet, names its controls for screen readers and
    // chains the focus through all pages again. Emits PagesBuilt() when it built any.
    void BuildAllPages();

    // The separator every conversion of this window uses.
    gibomer::DecimalSeparator& Separator() { return separator_; }

    gibomer::BevelPanel* Panel9;
    gibomer::PushButton* Button2;
    QTabWidget* PageControl1;
    gibomer::WeightPage* TabSheet1;
    gibomer::DevelopmentPage* TabSheet2;
    gibomer::BendingPage* bendingPage; // "Гибка"
    gibomer::ProfilePage* TabSheet13;
    gibomer::MiscPage* TabSheet12;

public slots:
    void Button2Click();

signals:
    void PagesBuilt();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Adds a page with its tab caption and returns it.
    template <typename Page> Page* AddPage(Page* page, const QString& caption)
    {
        PageControl1->addTab(page, caption);
        return page;
    }
    // Builds the pages not built yet and returns them.
    // Builds the pages not built yet; the ones built when first shown only where `all`.
    QList<gibomer::TabPage*> BuildRemainingPages(bool all);
    // Builds a page as it is first shown, where it waited for that.
    void BuildShownPage();
    void ChainTabOrder();

    gibomer::DecimalSeparator separator_;
    bool buildAfterPaint_ = false;
};
