/*
 * Loads a window's caption and text tables into a new language component, with 1 for Portuguese, 2
 * for Spanish and 3 for English. Both tables go in before apply, which puts the active language on
 * the window.
 */
#include "framework/legendas.hpp"

namespace framework {

ui::LangContainer* criaIdioma(QWidget& janela, const char* nome, std::span<const Legenda> legendas,
                              std::span<const Texto> textos)
{
    auto* idioma = new ui::LangContainer(janela);
    idioma->setObjectName(nome);
    for (const Legenda& legenda : legendas) {
        idioma->setCaption(legenda.objeto, 1, QString::fromUtf8(legenda.pt), legenda.propriedade);
        idioma->setCaption(legenda.objeto, 2, QString::fromUtf8(legenda.es), legenda.propriedade);
        idioma->setCaption(legenda.objeto, 3, QString::fromUtf8(legenda.en), legenda.propriedade);
    }
    // A text's id is its row position, so inserting a row renumbers those after it.
    for (int id = 0; id < int(textos.size()); ++id) {
        idioma->setString(id, 1, QString::fromUtf8(textos[id].pt));
        idioma->setString(id, 2, QString::fromUtf8(textos[id].es));
        idioma->setString(id, 3, QString::fromUtf8(textos[id].en));
    }
    idioma->apply();
    return idioma;
}

}
