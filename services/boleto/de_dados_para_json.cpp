/*
 * Fills five module-wide key lists from constant entry tables at load and frees them at unload.
 * initCount pairs the two calls, so the lists are filled by the first load and freed by the unload
 * that balances it. The lists own their objects, and LiberaLista takes these out one by one so
 * that a failure in one does not stop the rest.
 */
#include "services/boleto/de_dados_para_json.hpp"

#include "services/boleto/campos_entries.hpp"

#include <span>

namespace services::boleto {

std::unique_ptr<ListaCampos> CamposTitulo;
std::unique_ptr<ListaCampos> CamposImpressao;
std::unique_ptr<ListaCampos> CamposCedente;
std::unique_ptr<ListaCampos> CamposConta;
std::unique_ptr<ListaCampos> CamposConvenio;

namespace {

// 0 before load and -1 after one load; further loads count further down.
int initCount = 0;

// Copies the texts into strings of the list's own and replaces a list already in the variable.
void preenche(std::unique_ptr<ListaCampos>& lista, std::span<const EntradaCampo> entradas)
{
    lista = std::make_unique<ListaCampos>();
    for (const EntradaCampo& e : entradas)
        lista->Add(std::string(e.chave), std::make_unique<TDeDadosParaJSON>(std::string(e.nomeColunaDataSet),
                                                                            std::string(e.nomeColunaAPI), e.tipo));
}

}

void ListaCampos::Add(std::string chave, std::unique_ptr<TDeDadosParaJSON> objeto)
{
    m_entradas.push_back(Entrada{std::move(chave), std::move(objeto)});
}

int ListaCampos::IndexOf(const std::string& chave) const
{
    for (std::size_t i = 0; i < m_entradas.size(); ++i)
        if (m_entradas[i].chave == chave)
            return int(i);
    return -1;
}

// A negative index turns into a huge unsigned one, so at() throws std::out_of_range for it as for
// one past the end.
std::unique_ptr<TDeDadosParaJSON> ListaCampos::TakeObject(int index)
{
    return std::move(m_entradas.at(std::size_t(index)).objeto);
}

void UDeDadosParaJSON_Initialization()
{
    // The first call sees 0, leaves -1 and fills the lists; a second sees -1, leaves -2 and
    // returns.
    if (initCount-- != 0)
        return;
    preenche(CamposTitulo, CamposTituloEntradas);
    preenche(CamposImpressao, CamposImpressaoEntradas);
    preenche(CamposCedente, CamposCedenteEntradas);
    preenche(CamposConta, CamposContaEntradas);
    preenche(CamposConvenio, CamposConvenioEntradas);
}

void LiberaLista(std::unique_ptr<ListaCampos>& lista, const DestroiObjeto& destroy)
{
    if (!lista)
        return;
    // The count holds for the whole loop, since TakeObject empties entries without removing them.
    const int count = lista->Count();
    for (int i = 0; i < count; ++i) {
        try {
            std::unique_ptr<TDeDadosParaJSON> objeto = lista->TakeObject(i);
            // Without destroy, the object is freed when objeto leaves the try block.
            if (destroy)
                destroy(std::move(objeto));
        } catch (...) {
            // One bad entry must not keep the others from being freed.
        }
    }
    // The variable is null before the list is destroyed, so code run by the destruction finds no
    // half-freed list.
    std::unique_ptr<ListaCampos> going = std::move(lista);
    going.reset();
}

void UDeDadosParaJSON_Finalization()
{
    // After two loads the count is -2: the first unload makes it -1 and returns, the second
    // reaches 0 and frees.
    if (++initCount != 0)
        return;
    LiberaLista(CamposTitulo);
    LiberaLista(CamposImpressao);
    LiberaLista(CamposCedente);
    LiberaLista(CamposConta);
    LiberaLista(CamposConvenio);
}

}
