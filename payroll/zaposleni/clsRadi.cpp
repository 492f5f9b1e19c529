/*
 * Runs the stored procedures for employments and wraps each call in the shared error handling. The
 * reading methods go through CitajTiho and leave their rows in rsLista or rsJedno; the others go
 * through Prijavljeno, whose third argument is the result after an error. Add and change share
 * parametriRadi and differ only in the parameter put before it: the firm or the key.
 */
#include "payroll/zaposleni/clsRadi.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/modStandardneFunkcije.h"

namespace zorel {
namespace {

const QString kIzvorRadi = QStringLiteral("Radi");

RecordSet bezRadi() { return RecordSet(); }

// The fields in the procedures' order; the predefined hours travel as a 16-bit whole number.
ListaParametara parametriRadi(const Radi& z) {
    // Works on a copy because the caller's record is const. The value must lie within -32768 to
    // 32767; beyond that the cast wraps it.
    Radi r = z;
    r.lngPredefinisaniBrojSati = int(qint16(r.lngPredefinisaniBrojSati));
    return zapis::parametri(r, kRadi, zapis::Secenje::NaSirinu);
}

}  // namespace

clsRadi::~clsRadi() {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsJedno);
}

void clsRadi::Izlistaj(bool blnIstorija) {
    modOpsti::CitajTiho(kIzvorRadi, "Izlistaj", rsLista, bezRadi, [&] {
        return dba_.RunSPReturnRS(
            QStringLiteral("s_Radi_Lista"),
            {parametri::firma(), parametri::logicki("@Istorija", blnIstorija)});
    });
}

void clsRadi::Vidi(int lngRadId) {
    modOpsti::CitajTiho(kIzvorRadi, "Vidi", rsJedno, bezRadi, [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_Radi_Vidi"),
                                  {parametri::ceo("@RadId", lngRadId)});
    });
}

// Shares rsLista with Izlistaj, so either call replaces the rows of the other.
void clsRadi::IzlistajObracuna(int lngOpId) {
    modOpsti::CitajTiho(kIzvorRadi, "IzlistajObracuna", rsLista, bezRadi, [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_Radi_Vidi_Obracuna"),
                                  {parametri::ceo("@OpId", lngOpId)});
    });
}

int clsRadi::Dodaj(const Radi& z) {
    return modOpsti::Prijavljeno(kIzvorRadi, "Dodaj", 0, [&] {
        ListaParametara l{parametri::firma()};
        l += parametriRadi(z);
        const int id = dba_.RunSPReturnInteger(QStringLiteral("s_Radi_Dodaj"), l);
        // Any result below 1 becomes -1, which keeps 0 free to mean a reported error.
        return id > 0 ? id : -1;
    });
}

bool clsRadi::Izmeni(int lngRadId, const Radi& z) {
    return modOpsti::Prijavljeno(kIzvorRadi, "Izmeni", false, [&] {
        ListaParametara l{parametri::ceo("@RadId", lngRadId)};
        l += parametriRadi(z);
        return dba_.RunSP(QStringLiteral("s_Radi_Izmeni"), l);
    });
}

bool clsRadi::Brisi(int lngRadId) {
    return modOpsti::Prijavljeno(kIzvorRadi, "Brisi", false, [&] {
        return dba_.RunSP(QStringLiteral("s_Radi_Brisi"), {parametri::ceo("@RadId", lngRadId)});
    });
}

int clsRadi::DajStaz(int lngRadId, const QDateTime& datDatum) {
    return modOpsti::Prijavljeno(kIzvorRadi, "DajStaz", 0, [&] {
        return dba_.RunSPReturnInt(QStringLiteral("s_Radi_Daj_Staz"),
                                   {parametri::ceo("@RadId", lngRadId), parametri::firma(),
                                    parametri::datum("@Datum", datDatum)});
    });
}

QString clsRadi::SaZnakom(int broj) {
    return broj < 0 ? QString::number(broj) : QLatin1Char(' ') + QString::number(broj);
}

// Division and remainder both cut toward zero, so a negative count carries its sign into each
// nonzero part: -15 gives -1 and -3, while -1 gives 0 years and -1 month.
QString clsRadi::TekstStaza(int meseci) {
    return QStringLiteral(" Trenutno: ") + SaZnakom(meseci / 12) + QStringLiteral(" god. i ") +
           SaZnakom(meseci % 12) + QStringLiteral(" mes.");
}

}  // namespace zorel
