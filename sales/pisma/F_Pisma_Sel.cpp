/*
 * Describes the selection window as data and moves its values between the members and the
 * controls. opisPismaSel names the controls once, at construction; uKontrole writes the caller's
 * members into them by those names and izKontrola reads them back the same way, so a control
 * renamed in the description has to be renamed in both.
 */
#include "sales/pisma/F_Pisma_Sel.h"

#include "ui/forma/VezaPolje.h"

namespace zorel {
namespace {

// Yes 0, no 1, all 2.
PoljeSelekcije troje(const char* ime, const char* da, const char* ne, const char* svi,
                     const char* naslov) {
    PoljeSelekcije p{VrstaSelekcije::Opcije, ime, nullptr, QString::fromUtf8(naslov)};
    // These numbers are what bytPotvrdjeno and bytObracunato hold, so 0, 1 and 2 have to stay tied
    // to Da, Ne and Svi; the default 2 below matches the members' initial value.
    p.opcije = {{da, QStringLiteral("Da"), 0},
                {ne, QStringLiteral("Ne"), 1},
                {svi, QStringLiteral("Svi"), 2}};
    p.podrazumevano = 2;
    p.inace = 2;
    return p;
}

OpisSelekcije opisPismaSel() {
    OpisSelekcije o{"F_Pisma_Sel"};
    o.natpisIzlaza = QString::fromUtf8("Izađi");
    o.polja = {
        vezaSelekcije("lblPL", "cmdPL", QStringLiteral("Poslovni partner:"),
                      {QStringLiteral("F_PL_Izbor"), "Pl_Id", "Pl_Naziv"}),
        {VrstaSelekcije::Datumi, "dtpOd", "dtpDo", QStringLiteral("Od dana:"),
         QStringLiteral("Do:")},
        {VrstaSelekcije::Datumi, "dtpKnjOd", "dtpKnjDo", QString::fromUtf8("Od dana knjiženja:"),
         QStringLiteral("Do:")},
        troje("optPotvrdjeno", "optPotvrdjenoDa", "optPotvrdjenoNe", "optPotvrdjenoSvi",
              "Potvrđeno za PDV:"),
        troje("optObracunato", "optObracunatoDa", "optObracunatoNe", "optObracunatoSvi",
              "Obračunat PDV:"),
    };
    return o;
}

}  // namespace

F_Pisma_Sel::F_Pisma_Sel(QWidget* parent) : OkvirSelekcije(opisPismaSel(), parent) {}

void F_Pisma_Sel::uKontrole() {
    postaviVezu("lblPL", lngPlId, strPlNaziv);
    postaviDatume("dtpOd", dtOd, dtDo);
    postaviDatume("dtpKnjOd", dtKnjOd, dtKnjDo);
    postaviOpciju("optPotvrdjeno", bytPotvrdjeno);
    postaviOpciju("optObracunato", bytObracunato);
}

void F_Pisma_Sel::cmdPL_Click() { veza("lblPL")->izaberiIliObrisi(); }

void F_Pisma_Sel::izKontrola(const RezultatSelekcije& r) {
    lngPlId = r.id("lblPL");
    strPlNaziv = r.naziv("lblPL");
    // A period goes by the name of its first picker: the one key "dtpOd" yields both ends, and
    // "dtpDo" is not used as a key.
    dtOd = r.datumi("dtpOd").od;
    dtDo = r.datumi("dtpOd").do_;
    dtKnjOd = r.datumi("dtpKnjOd").od;
    dtKnjDo = r.datumi("dtpKnjOd").do_;
    bytPotvrdjeno = r.opcija("optPotvrdjeno");
    bytObracunato = r.opcija("optObracunato");
}

}  // namespace zorel
