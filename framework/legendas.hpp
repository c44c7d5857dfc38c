#pragma once

// The captions and texts of a framework window in the three languages, as table rows, and the
// one routine that hands them to the window's language component.

#include "platform/ui/lang_container.hpp"

#include <span>

namespace framework {

struct Legenda {
    const char* objeto;  // the component's name; "" for the window itself
    const char* pt;
    const char* es;
    const char* en;
    ui::CaptionProperty propriedade = ui::CaptionProperty::Text;
};

// A text of the component's string table (IDS_0, IDS_1, ... in the order of the rows).
struct Texto {
    const char* pt;
    const char* es;
    const char* en;
};

// Creates the window's language component, named `nome`, fills it and applies the active
// language. The window owns it.
ui::LangContainer* criaIdioma(QWidget& janela, const char* nome, std::span<const Legenda> legendas,
                              std::span<const Texto> textos = {});

}
