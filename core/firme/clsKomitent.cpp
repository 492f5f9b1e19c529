#include "core/firme/clsKomitent.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sesija.h"

namespace zorel {
namespace {

using modOpsti::NapraviParametar;
const QString kIzvor = QStringLiteral("BUS.Komitent");

modOpsti::ListaParametara vrednosti(int plId, int pjId, const QString& sifra, int sifraVel,
                                    const QString& naziv, int nazivVel, const QString& napomena,
                                    bool maticnaFirma, const QString& logo, bool aktivan,
                                    const QDateTime& datumPocetka) {
    return {NapraviParametar(QStringLiteral("@PlId"), AdoTip::adInteger, 4, plId),
            NapraviParametar(QStringLiteral("@PjId"), AdoTip::adInteger, 4, pjId),
            NapraviParametar(QStringLiteral("@Sifra"), AdoTip::adVarWChar, sifraVel, sifra),
            NapraviParametar(QStringLiteral("@Naziv"), AdoTip::adVarWChar, nazivVel, naziv),
            NapraviParametar(QStringLiteral("@Napomena"), AdoTip::adVarWChar, 255, napomena),
            NapraviParametar(QStringLiteral("@MaticnaFirma"), AdoTip::adBoolean, 1, maticnaFirma),
            NapraviParametar(QStringLiteral("@Logo"), AdoTip::adVarWChar, 250, logo),
            NapraviParametar(QStringLiteral("@Aktivan"), AdoTip::adBoolean, 1, aktivan),
            NapraviParametar(QStringLiteral("@DatumPocetka"), AdoTip::adDBDate, 8, datumPocetka)};
}

// Runs a member whose errors are ignored: the record set stays without rows.
template <class F>
bool bezGreske(const QString& clan, F&& f) {
    try {
        return f();
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvor, clan);
        return false;
    }
}

}  // namespace

clsKomitent::~clsKomitent() {
    dba_.reset();
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsJedno);
}

clsKomitent& clsKomitent::deljeni() {
    static clsKomitent k;
    return k;
}

DBAccess& clsKomitent::dba() {
    if (!dba_) dba_ = std::make_unique<DBAccess>();
    return *dba_;
}

bool clsKomitent::Izlistaj() {
    return bezGreske(QStringLiteral("Izlistaj"), [&] {
        rsLista = dba().RunSPReturnRS(QStringLiteral("s_Komitenti_Lista"));
        return rsLista.IsOpen();
    });
}

bool clsKomitent::Izbor() {
    return bezGreske(QStringLiteral("Izbor"), [&] {
        rsLista = dba().RunSPReturnRS(
            QStringLiteral("s_Komitenti_Izbor"),
            {NapraviParametar(QStringLiteral("@KorId"), AdoTip::adInteger, 4, sesija().lngKorId)});
        return rsLista.IsOpen();
    });
}

bool clsKomitent::Vidi(int komId) {
    return bezGreske(QStringLiteral("Vidi"), [&] {
        rsJedno = dba().RunSPReturnRS(
            QStringLiteral("s_Komitenti_Vidi"),
            {NapraviParametar(QStringLiteral("@KomId"), AdoTip::adInteger, 4, komId)});
        return rsJedno.IsOpen();
    });
}

int clsKomitent::Dodaj(int plId, int pjId, const QString& sifra, const QString& naziv,
                       const QString& napomena, bool maticnaFirma, const QString& logo,
                       bool aktivan, const QDateTime& datumPocetka) {
    try {
        return dba().RunSPReturnInteger(QStringLiteral("s_Komitenti_Dodaj"),
                                        vrednosti(plId, pjId, sifra, 5, naziv, 70, napomena,
                                                  maticnaFirma, logo, aktivan, datumPocetka));
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvor, QStringLiteral("Dodaj"));
        return 0;
    }
}

bool clsKomitent::Izmeni(int komId, int plId, int pjId, const QString& sifra, const QString& naziv,
                         const QString& napomena, bool maticnaFirma, const QString& logo,
                         bool aktivan, const QDateTime& datumPocetka) {
    try {
        modOpsti::ListaParametara lista = vrednosti(plId, pjId, sifra, 8, naziv, 150, napomena,
                                                    maticnaFirma, logo, aktivan, datumPocetka);
        lista.prepend(NapraviParametar(QStringLiteral("@KomId"), AdoTip::adInteger, 4, komId));
        return dba().RunSP(QStringLiteral("s_Komitenti_Izmeni"), lista);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvor, QStringLiteral("Izmeni"));
        return false;
    }
}

bool clsKomitent::Brisi(int komId) {
    return bezGreske(QStringLiteral("Brisi"), [&] {
        return dba().RunSP(
            QStringLiteral("s_Komitenti_Brisi"),
            {NapraviParametar(QStringLiteral("@KomId"), AdoTip::adInteger, 4, komId)});
    });
}

void clsKomitent::EvidentirajOdabir(int logId, int komId) {
    bezGreske(QStringLiteral("EvidentirajOdabir"), [&] {
        return dba().RunSP(
            QStringLiteral("s_Komitenti_Odabir"),
            {NapraviParametar(QStringLiteral("@LogId"), AdoTip::adInteger, 4, logId),
             NapraviParametar(QStringLiteral("@KomId"), AdoTip::adInteger, 4, komId)});
    });
}

}  // namespace zorel
