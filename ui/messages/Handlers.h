#pragma once
// Every event handler of the program runs under the error display: an error raised
// anywhere inside it ends the handler at once and is shown by ShowError. Nothing a handler
// throws ever reaches Qt's event loop.
#include <QAbstractButton>
#include <QObject>

#include <functional>

namespace gibomer {

// Runs the handler; a calculation error re-establishes the arithmetic mode and then goes
// to ShowError, as does any other exception.
void RunHandler(const std::function<void()>& handler);

// Binds a push button's click to a handler that runs under the error display.
template <typename Receiver> void OnClick(QAbstractButton* button, Receiver* receiver, void (Receiver::*handler)())
{
    QObject::connect(button, &QAbstractButton::clicked, receiver,
                     [receiver, handler] { RunHandler([receiver, handler] { (receiver->*handler)(); }); });
}

} // namespace gibomer
