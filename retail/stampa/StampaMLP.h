// The retail invoice prints: one entry for the register and the cash-register screen, the
// printout chosen by the caller, the screen's differences given in the call.
#pragma once
#include <QString>
#include <functional>

namespace zorel {
class RecordSet;
}

namespace zorel::stampaMLP {

enum class Racun { Standardni, SaPorezima, Tambera, Abrel, Marvok, Komisioni };
// Every printout, in the order of the enumeration.
inline constexpr Racun kRacuni[] = {Racun::Standardni, Racun::SaPorezima, Racun::Tambera,
                                    Racun::Abrel,      Racun::Marvok,     Racun::Komisioni};
// The calling screen: the register F_MLP_Ir_Lista or the cash-register screen F_Kasa_Bar_Kod.
enum class Ekran { Lista, Kasa };

struct Poziv {
    int zimId = 0;
    // The screen's item list (Sim_Red_Br, Rob_NAZIV, Sim_Kolicina, Rob_Jm, Sim_Prod_Cen,
    // Sim_Pros_Cen, Por_Stopa, Rob_Id, Sim_Vrednost), left on its first row; none: the invoice's
    // lines are read.
    RecordSet* stavke = nullptr;
    Ekran ekran = Ekran::Lista;
    bool imaRedova = true;  // the register's header list has rows (ABREL, MARVOK)
    QString tipIR;          // the layout value (MARVOK's shop label at the register)
    // The screen in front again and its item list reloaded (after ABREL and MARVOK).
    std::function<void()> osveziStavke;
};

// Prints the invoice on the printout; false when it ended on a failure (reported).
bool Stampaj(Racun racun, const Poziv& poziv);

// The printout of the layout value: "MARVOK" (and at the register "TIP 5") first, then an item
// from a consignment location outside "KNJIZARA" gives the consignment invoice; "TIP n" and
// "MARVOK" compare in any case, the other values exactly.
Racun IzborRacuna(const QString& tipIR, bool komisionaStavka, const QString& vrstaDelatnosti,
                  Ekran ekran);

}  // namespace zorel::stampaMLP
