#pragma once

// The life of the module between the host's calls, in the order the host drives it:
//   load      CarregaModulo: the application object; owned by it and in this order
//             F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5,
//             F_PesquisaGlobal5Report, F_Erro, DataModule_Library
//   DBSync    shell::DBSync (module/dbsync.hpp)
//   Ex_F_ApuracaoIcmsIPI, any number of times
//   LibExit   frees F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5, F_Erro and
//             DataModule_Library (each global cleared before its instance goes), then ends
//             the grid pack; F_PesquisaGlobal5Report and open list windows stay
//   unload    DescarregaModulo: the application object frees what it still owns and goes
// The host's connection is borrowed throughout and answers after LibExit.

namespace shell {

void CarregaModulo();

// Creates TF_ApuracaoIcmsIPI as a form of the application object (the first one becomes the
// main form) into F_ApuracaoIcmsIPI and opens it with AbreApuracao; 0 = not modal.
void Ex_F_ApuracaoIcmsIPI(unsigned char modal);

void LibExit();

// Safe after LibExit, without it, and when nothing was loaded; never throws.
void DescarregaModulo() noexcept;

}
