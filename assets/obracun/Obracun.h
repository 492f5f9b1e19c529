#pragma once

namespace zorel::assets {
// The depreciation calculations: their kinds' table, procedures, declaration, chooser, dialog,
// register and prints.
void registrujObracune();
}  // namespace zorel::assets
