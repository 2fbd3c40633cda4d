#pragma once

#include <QObject>
#include <exception>
#include <functional>
#include <type_traits>

// The program's one general error display: the failure's message in an error box over the
// active window.
void AfiseazaEroare(const std::exception& e);
// The same for a failure that is not an std::exception.
void AfiseazaEroareNecunoscuta();

// Runs what the user asked for; a failure is shown and ends here, the window stays as it was.
// Qt's widget code is not built to be unwound by exceptions (it would leak and leave its state
// half-changed), so no failure may leave a handler that Qt called.
template <class F> void ExecutaComanda(F&& comanda) noexcept {
    try {
        std::forward<F>(comanda)();
    } catch (const std::exception& e) {
        AfiseazaEroare(e);
    } catch (...) {
        AfiseazaEroareNecunoscuta();
    }
}

// Calls a command's handler with what it takes of the receiver and the signal's arguments.
template <class Handler, class Receptor, class... Argumente>
void ApeleazaHandler(const Handler& handler, Receptor* receptor, Argumente&... argumente) {
    if constexpr (std::is_invocable_v<const Handler&, Receptor*, Argumente&...>)
        std::invoke(handler, receptor, argumente...);
    else if constexpr (std::is_invocable_v<const Handler&, Receptor*>)
        std::invoke(handler, receptor);
    else if constexpr (std::is_invocable_v<const Handler&, Argumente&...>)
        std::invoke(handler, argumente...);
    else
        std::invoke(handler);
}

// Connects a user command (a button's click, a menu command, an area's click) to its handler,
// which runs through ExecutaComanda. The handler is a member function of `receptor` or any
// callable, taking the signal's arguments or none.
template <class Emitator, class Semnal, class Receptor, class Handler>
QMetaObject::Connection ConecteazaComanda(Emitator* emitator, Semnal semnal, Receptor* receptor,
                                          Handler handler) {
    return QObject::connect(emitator, semnal, receptor, [receptor, handler](auto... argumente) {
        // The choice of call is made outside the inner lambda: clang does not expand the
        // arguments' pack inside it.
        ExecutaComanda([&] { ApeleazaHandler(handler, receptor, argumente...); });
    });
}
