#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <utility>

namespace ui {

// The application-wide exception handler: the error window installs itself here. It gets
// every unhandled error except the silent abort.
using ExceptionHandler = std::function<void(const std::exception&)>;

// Installs handler (an empty one removes it) and returns the previous one.
ExceptionHandler setExceptionHandler(ExceptionHandler handler);

// The single entry point for an error that no window handled; the application object and
// every guarded slot call it. Never throws.
// - ui::Abort is dropped silently.
// - Otherwise the installed handler gets the error; with none installed, its what() (UTF-8)
//   is shown through the dialog service as an error message.
// - When the handler throws, or when an error arrives while the handler is still running
//   (an error inside the error window itself), the raw text of that error is shown as an
//   error message instead, so the hook never recurses. A handler that throws Abort has
//   decided to stay silent.
// - An exception that is no std::exception is reported as "Erro desconhecido.".
void handleException(std::exception_ptr error) noexcept;
void handleException(const std::exception& error) noexcept;

// Runs a handler body and routes any exception to handleException.
void guarded(const std::function<void()>& body) noexcept;

// A slot for QObject::connect that runs f guarded. The slot takes as many of the signal's
// arguments as f does: connect(button, &QPushButton::clicked, this, ui::guard([this] { ... })).
template <class F>
auto guard(F f)
{
    return [f = std::move(f)](auto&&... args) -> void
        requires std::invocable<F&, decltype(args)...>
    {
        guarded([&] { f(std::forward<decltype(args)>(args)...); });
    };
}

} // namespace ui
