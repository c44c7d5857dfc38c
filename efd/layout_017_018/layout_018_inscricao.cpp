#include "efd/layout_017_018/layout_018_inscricao.hpp"

#include "shell/state_registration.hpp"

namespace efd::layout018 {

namespace {

constexpr int ChaveInscricaoInvalida = 7;
constexpr int Invalida = 1;

}

bool cabeNoCampo(const Campo0150& campo, std::string_view valor)
{
    const std::size_t inicio = valor.find_first_not_of(' ');
    if (inicio == std::string_view::npos)
        return true;
    valor = valor.substr(inicio, valor.find_last_not_of(' ') + 1 - inicio);
    // Characters, not bytes: a registration may carry a letter outside ASCII.
    std::size_t caracteres = 0;
    for (const char c : valor)
        caracteres += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return campo.exato ? caracteres == campo.tamanho : caracteres <= campo.tamanho;
}

std::string campoParaGravar(engine::RunContext& run, const Campo0150& campo, std::int64_t entidade,
                            std::string valor)
{
    if (cabeNoCampo(campo, valor))
        return valor;
    run.incluirClausulaIn(ChaveCampo0150, std::string(campo.nome) + " " + valor, entidade);
    return {};
}

std::string inscricaoParaGravar(const Candidato& candidato, bool validar, const ConsultaEntidade& entidade,
                                const Verifica& verifica, const std::function<void(std::int64_t)>& reporta)
{
    if (candidato.tipo != "J" || candidato.origem == "FE" || !validar)
        return candidato.inscricao;
    if (verifica(candidato.verificar, candidato.uf) == Invalida) {
        const RegistroEntidade registro = entidade(candidato.entidade);
        if (verifica(registro.verificar, registro.uf) == Invalida)
            reporta(candidato.entidade);
        return registro.inscricao;
    }
    if (candidato.uf != "PE")
        return candidato.inscricao;
    const RegistroEntidade registro = entidade(candidato.entidade);
    if (registro.inscricao == candidato.inscricao)
        return candidato.inscricao;
    if (verifica(registro.verificar, registro.uf) == Invalida)
        reporta(candidato.entidade);
    return registro.inscricao;
}

std::string inscricaoParaGravar(engine::RunContext& run, const Candidato& candidato, bool validar,
                                const std::optional<RegistroEntidade>& registro)
{
    const auto entidade = [&run, &registro](std::int64_t id) {
        if (registro)
            return *registro;
        db::Statement& query = run.open("Q_entidade", [id](db::Params& params) {
            params.byName("id_entidade").setValue(db::Variant(static_cast<long long>(id)));
        });
        if (query.eof())
            return RegistroEntidade{};
        return RegistroEntidade{query.fieldByName("inscricao").asString(), query.fieldByName("verificar").asString(),
                                query.fieldByName("uf").asString()};
    };
    const auto verifica = [](const std::string& inscricao, const std::string& uf) {
        return shell::ValidaInscricaoEstadual(inscricao, uf);
    };
    const auto reporta = [&run](std::int64_t id) { run.incluirClausulaIn(ChaveInscricaoInvalida, "I", id); };
    return inscricaoParaGravar(candidato, validar, entidade, verifica, reporta);
}

}
