// The pieces the invoicing runs share: their dialogs, the articles read once per run, and one
// invoice written whole, header and lines, in one transaction.
#pragma once
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

namespace zorel {

class clsSir;
class clsZir;

namespace fakturisanje {

extern const QString kNaslov;  // "Fakturisanje"

struct Firma {
    int plId = 0;
    bool pdv = false;
};
// The active firm's legal person and VAT flag.
Firma firma();

// The firm's only stock location, else the chooser's; 0 when none was chosen.
int izaberiLager();
// Izb_Dana for one date / a period; false when cancelled.
bool izaberiDan(const QString& naslov, const QDate& podrazumevani, QDate& dan);
bool izaberiPeriod(const QString& naslov, QDate& od, QDate& doDana);
// The firm's own account; 0 when none was chosen.
int izaberiRacun(int plIdFirme);
// Izb_Broj titled "Fakturisanje" with the input's caption, opening on `predlog` when not
// empty; the number typed (broj keeps it), false when cancelled.
bool unesiBroj(const QString& naslov, const QString& labela, double& broj,
               const QString& predlog = {});
// Izb_Opcije: 1 .. n, 0 without a choice.
int izaberiOpciju(const QStringList& opcije);

struct ArtikalRacuna {
    int robId = 0;
    int porId = 0;
    double stopa = 0;  // percent; 0 without a rate
    double cena = 0;
    QString naziv;
    QString napomena;         // Rob_Napomena_OPO
    QVariant trId, porStopa;  // as the article's row holds them
};
// The articles of a run, each read once; a missing one raises Greska.
class Artikli {
  public:
    const ArtikalRacuna& daj(int robId);

  private:
    QHash<int, ArtikalRacuna> artikli_;
};

// The header (z's properties) and its lines in one transaction: the new id; 0 when the header
// was refused (nothing written); Greska when a write failed (nothing of the invoice stays).
int upisiRacun(clsZir& z, const std::function<void(int zirId, clsSir& sir)>& stavke);
// One line of the invoice; Greska when it was not written. `odlozeno`: written with the
// invoice's other lines put off so, after `stavke` of upisiRacun (sir.lngSirId is not this
// line's then).
void dodajStavku(clsSir& sir, int zirId, const ArtikalRacuna& a, int redBr, const QString& opis,
                 double kolicina, double cena, double rabat, bool odlozeno = false);
// The error that stopped a run, in a plain message box.
void prijavi(const std::exception& e);

}  // namespace fakturisanje
}  // namespace zorel
