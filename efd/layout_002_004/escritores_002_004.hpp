#pragma once

// Registers the EFD writers of layouts 002 to 004 with the settlement's file generation.

namespace efd {

void registraEscritoresLayout002_004();

}
