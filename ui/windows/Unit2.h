#pragma once
// The terms window: a fixed, read-only text. It is created hidden at start-up and kept
// until the program ends, so a second showing keeps the place and the text's selection.
#include <QDialog>

class QPlainTextEdit;

class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};
