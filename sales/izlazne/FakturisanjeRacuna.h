// The pieces the invoicing runs share: the firm, the articles read once per run, and one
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

extern const QString kNaslovZirFakturisanje;  // "Fakturisanje"

struct Firma {
    int plId = 0;
    bool pdv = false;
};
// The active firm's legal person and VAT flag.
Firma firma();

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
