#pragma once

// The mapping between the columns of a boleto data set and the JSON keys of the outside
// boleto registration API, and the key lists of the API's sections. The load-time procedure
// fills five lists; the unload procedure frees them and every object in them. Nothing in the
// module reads the lists: they wait for a caller that builds the API's JSON from a data set.

#include "services/boleto/tipo_campo.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace services::boleto {

class TDeDadosParaJSON {
public:
    TDeDadosParaJSON(std::string ANomeColunaDataSet, std::string ANomeColunaAPI, TJSONTipoCampo ATipoDoCampoJSon)
        : FNomeColunaDataSet(std::move(ANomeColunaDataSet)), FNomeColunaAPI(std::move(ANomeColunaAPI)),
          FTipoDoCampoJSON(ATipoDoCampoJSon)
    {
    }

    const std::string& NomeColunaDataSet() const { return FNomeColunaDataSet; }
    void setNomeColunaDataSet(std::string value) { FNomeColunaDataSet = std::move(value); }
    const std::string& NomeColunaAPI() const { return FNomeColunaAPI; }
    void setNomeColunaAPI(std::string value) { FNomeColunaAPI = std::move(value); }
    TJSONTipoCampo TipoDoCampoJSON() const { return FTipoDoCampoJSON; }
    void setTipoDoCampoJSON(TJSONTipoCampo value) { FTipoDoCampoJSON = value; }

private:
    std::string FNomeColunaDataSet;
    std::string FNomeColunaAPI;
    TJSONTipoCampo FTipoDoCampoJSON;
};

// A string list: text keys in insertion order (unsorted; duplicates and empty keys allowed),
// each with one object that the list's owner frees.
class ListaCampos {
public:
    void Add(std::string chave, std::unique_ptr<TDeDadosParaJSON> objeto);
    int Count() const { return int(m_entradas.size()); }
    const std::string& Strings(int index) const { return m_entradas.at(std::size_t(index)).chave; }
    TDeDadosParaJSON* Objects(int index) const { return m_entradas.at(std::size_t(index)).objeto.get(); }
    // The first entry with the key, or -1.
    int IndexOf(const std::string& chave) const;
    // Takes the object out of its entry; the entry stays, without object.
    std::unique_ptr<TDeDadosParaJSON> TakeObject(int index);

private:
    struct Entrada {
        std::string chave;
        std::unique_ptr<TDeDadosParaJSON> objeto;
    };
    std::vector<Entrada> m_entradas;
};

// The module-wide lists; empty before load and after unload.
extern std::unique_ptr<ListaCampos> CamposTitulo;
extern std::unique_ptr<ListaCampos> CamposImpressao;
extern std::unique_ptr<ListaCampos> CamposCedente;
extern std::unique_ptr<ListaCampos> CamposConta;
extern std::unique_ptr<ListaCampos> CamposConvenio;

// Load: once (init counter), the five lists in order with their 95 entries.
void UDeDadosParaJSON_Initialization();
// Unload: only after a load; frees the lists in order, every object of each even when one
// object's destruction fails.
void UDeDadosParaJSON_Finalization();

// Frees one list as the unload does: each object taken out and destroyed by `destroy`, an
// exception of one object dropped, then the variable cleared and the list destroyed.
using DestroiObjeto = std::function<void(std::unique_ptr<TDeDadosParaJSON>)>;
void LiberaLista(std::unique_ptr<ListaCampos>& lista, const DestroiObjeto& destroy = {});

}
