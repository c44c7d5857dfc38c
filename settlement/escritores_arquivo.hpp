#pragma once

// The writers of the settlement's statutory files, by kind. The settlement's file generation
// knows what each kind is handed and what it returns; the writers live in libraries above
// the settlement, so each writer library registers its kinds when the module starts.
//
// Kinds: "EFD" + layout code ("EFD018"), "SINTEGRA", "GIA", "GIA0210", "DMA", "DIME",
// "PGVAT" + version ("PGVAT01"), "DIEF". A kind without a registered writer cannot be
// generated yet: the generation says so and stamps nothing.

#include "platform/db/date_time.hpp"
#include "platform/db/variant.hpp"

#include <QString>

#include <functional>
#include <string>

class QWidget;

namespace settlement {

// What a generation hands its writer; each kind reads the members its contract names.
struct ArgumentosEscritor {
    QWidget* dono = nullptr;  // owner of the writer window
    int CodigoEmpresa = 0;
    int IdApuracao = 0;
    int geraBloco1010 = 0;
    db::DateTime dataInicial;
    db::DateTime dataFinal;
    QString caminhoArquivo;  // as typed; the writers trim it
    db::Variant contaContabil;  // the settlement's accounting account, null when none
    QString ufEmpresa;
    // EFD: from this date of the company on, block K is mandatory and the inventory is not
    // edited by hand (0: no date).
    db::DateTime vigenciaBlocoK;
    // GIA: shown for the user to choose its options, or written at once with its defaults.
    bool mostrar = true;
    // Declarations: saves the generation stamp in the settlement row. The writer runs it as the
    // last step of putting its file in place, so that a stamp that cannot be saved takes the
    // new file back out; empty for kinds the settlement stamps itself.
    std::function<void()> carimbo;
};

// Creates the writer, runs it (modally, or at once where its contract says so) and releases
// it. True when it wrote a complete file; false when the user closed it without one. A
// failure the writer raises to its caller propagates.
using Escritor = std::function<bool(const ArgumentosEscritor&)>;

void registraEscritor(const std::string& tipo, Escritor escritor);
// Null when the kind has no writer.
const Escritor* escritorArquivo(const std::string& tipo);
void removeEscritor(const std::string& tipo);

}
