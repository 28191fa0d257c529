#pragma once
// Notice and error boxes that record their texts instead of showing them.
#include "messages/Messages.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace gibomer::test {

class RecordedBoxes : public MessageBoxes {
public:
    enum class Kind { Notice, Error };
    struct Box {
        Kind kind;
        QString text;
    };

    void Notice(const QString& text) override
    {
        notices.append(text);
        shown.append({Kind::Notice, text});
    }
    void Error(const QString& text) override
    {
        errors.append(text);
        shown.append({Kind::Error, text});
    }
    void Clear()
    {
        notices.clear();
        errors.clear();
        shown.clear();
    }

    QStringList notices;
    QStringList errors;
    // Every box in the order it would have been shown.
    QList<Box> shown;
};

} // namespace gibomer::test
