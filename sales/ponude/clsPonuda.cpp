#include "sales/ponude/clsPonuda.h"

#include "core/Parametri.h"
#include "core/modOpsti.h"
#include "sales/ponude/Ponuda.h"

namespace zorel {
namespace {
using parametri::ceo;
using parametri::datum;

const QString kIzvorPonude = QStringLiteral("BUS.Ponuda");
const QString kIzvorSlika = QStringLiteral("Slike");

// A new id as the add procedures give it: -1 for none, 0 after the reported error.
int noviPonude(const QString& izvor, const std::function<int()>& poziv) {
    try {
        const int id = poziv();
        return id > 0 ? id : -1;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, izvor, QStringLiteral("Dodaj"));
        return 0;
    }
}

// A change or delete of one row: true only when it ran and touched a row. A failed change is
// reported under the class's source, a failed delete passed over.
bool jedanRedPonude(DBAccess& dba, const QString& ime, const ListaParametara& l,
                    const QString& izvor = {}) {
    try {
        return dba.RunSPReturnInteger(ime, l) > 0;
    } catch (const std::exception& e) {
        if (!izvor.isEmpty()) modOpsti::PrijaviGresku(e, izvor, QStringLiteral("Izmeni"));
        return false;
    }
}

}  // namespace

bool clsPonuda::Brisi(int id) {
    return jedanRedPonude(dba_, QStringLiteral("s_Zi_Pon_Brisi"), {ceo("@ZipnId", id)});
}

int clsPonuda::Dodaj(const Ponuda& z) {
    return noviPonude(kIzvorPonude, [&] {
        return dba_.RunSPReturnInteger(QStringLiteral("s_Zi_Pon_Dodaj"),
                                       dokument::parametri(z, kPonuda, true) << parametri::firma());
    });
}

bool clsPonuda::Izmeni(const Ponuda& z) {
    return jedanRedPonude(dba_, QStringLiteral("s_Zi_Pon_Izmeni"),
                          dokument::parametriIzmene(z, kPonuda, ceo("@ZipnId", z.id)),
                          kIzvorPonude);
}

int clsPonuda::Izlistaj(int robId) {
    rsZlista = dba_.RunSPReturnRS(QStringLiteral("s_Zi_Pon_Lista"),
                                  {parametri::firma(), ceo("@RobId", robId)});
    return 0;
}

int clsPonuda::Vidi(int id) {
    rsZJedno = dba_.RunSPReturnRS(QStringLiteral("s_Zi_Pon_Vidi"), {ceo("@ZipnId", id)});
    return 0;
}

Ponuda clsPonuda::Zaglavlje() const { return zapis::izReda(rsZJedno, kPonuda); }

bool clsPonuda::BrisiStavku(int id) {
    return jedanRedPonude(dba_, QStringLiteral("s_Si_Pon_Brisi"), {ceo("@SipnId", id)});
}

int clsPonuda::DodajStavku(const StavkaPonude& s) {
    return noviPonude(kIzvorPonude, [&] {
        return dba_.RunSPReturnInteger(QStringLiteral("s_Si_Pon_Dodaj"),
                                       dokument::parametri(s, kStavkaPonude, true));
    });
}

bool clsPonuda::IzmeniStavku(const StavkaPonude& s) {
    return jedanRedPonude(dba_, QStringLiteral("s_Si_Pon_Izmeni"),
                          dokument::parametriIzmene(s, kStavkaPonude, ceo("@SipnId", s.id)),
                          kIzvorPonude);
}

int clsPonuda::IzlistajStavke(int zipnId) {
    rsSlista = dba_.RunSPReturnRS(QStringLiteral("s_Si_Pon_Lista"), {ceo("@ZipnId", zipnId)});
    return 0;
}

int clsPonuda::VidiStavku(int id) {
    rsSJedno = dba_.RunSPReturnRS(QStringLiteral("s_Si_Pon_Vidi"), {ceo("@SipnId", id)});
    return 0;
}

StavkaPonude clsPonuda::Stavka() const { return zapis::izReda(rsSJedno, kStavkaPonude); }

int clsPonuda::IzlistajRealizaciju(const QDateTime& od, const QDateTime& do_, int plId) {
    rsZlista = dba_.RunSPReturnRS(
        QStringLiteral("s_Zi_Pon_Realizacija"),
        {parametri::firma(), datum("@Od", od), datum("@Do", do_), ceo("@PlId", plId)});
    return 0;
}

int clsSlike::Izlistaj(int zipnId, int objId) {
    rsLista = dba_.RunSPReturnRS(QStringLiteral("s_Slike_Lista"),
                                 {ceo("@ZipnId", zipnId), ceo("@ObjId", objId)});
    return 0;
}

int clsSlike::Vidi(int id) {
    rsJedno = dba_.RunSPReturnRS(QStringLiteral("s_Slike_Vidi"), {ceo("@SlId", id)});
    return 0;
}

int clsSlike::Dodaj(const SlikaPonude& s) {
    return noviPonude(kIzvorSlika, [&] {
        return dba_.RunSPReturnInteger(QStringLiteral("s_Slike_Dodaj"),
                                       dokument::parametri(s, kSlikaPonude, true)
                                           << parametri::firma());
    });
}

bool clsSlike::Izmeni(int id, const QString& naziv, const QString& put) {
    SlikaPonude s{.id = id, .naziv = naziv, .putanja = put};
    return jedanRedPonude(dba_, QStringLiteral("s_Slike_Izmeni"),
                          dokument::parametriIzmene(s, kSlikaPonude, ceo("@SlId", id)),
                          kIzvorSlika);
}

bool clsSlike::Brisi(int id) {
    return jedanRedPonude(dba_, QStringLiteral("s_Slike_Brisi"), {ceo("@SlId", id)});
}

}  // namespace zorel
