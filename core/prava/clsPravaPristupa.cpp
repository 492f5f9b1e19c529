#include "core/prava/clsPravaPristupa.h"

namespace zorel {

void clsPravaPristupa::Izlistaj(int) {}
void clsPravaPristupa::Vidi(int) {}
int clsPravaPristupa::Dodaj(int, int, int) { return 0; }
bool clsPravaPristupa::Izmeni(int, const PravaProcesa&) { return false; }
bool clsPravaPristupa::Brisi(int) { return false; }
void clsPravaPristupa::DajPravaPristupa(int) {}
void clsPravaPristupa::DajPravaPristupaPoKorisniku(int, int) {}
int clsPravaPristupa::DodajKomitentaKorisniku(int, int) { return 0; }
bool clsPravaPristupa::BrisiKomitentaKorisniku(int, int) { return false; }
void clsPravaPristupa::IzlistajKomitentePoKorisniku(int) {}
bool clsPravaPristupa::ImaPravoPristupaDa(const QString&, const QString&, int) { return false; }

namespace PravaSesije {
RecordSet Prava(int) { return RecordSet(); }
RecordSet Procesi() { return RecordSet(); }
void Ponisti() {}
}  // namespace PravaSesije

}  // namespace zorel
