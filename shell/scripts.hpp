#pragma once

// The scripts, one function each (script_*.cpp).

#include "shell/script_runner.hpp"

namespace shell::script {

// "demo": saves a picture of the settlement list window as lista.png.
void RoteiroDemo(ui::Form& janela, const Contexto& contexto);

}
