// The code lists: their shared register, detail dialog and chooser; the countries, areas,
// legal-form statuses and activity codes.
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/KatalogProcedura.h"
#include "data/Shema.h"
#include "data/ShemaTabele.h"
#include "data/Upisnik.h"
#include "masterdata/sifarnici/F_Sifarnik_Det.h"
#include "masterdata/sifarnici/F_Sifarnik_Izbor.h"
#include "masterdata/sifarnici/F_Sifarnik_Lista.h"
#include "masterdata/sifarnici/Sifarnici.h"
#include "masterdata/sifarnici/Sifarnik.h"

namespace zorel::sifarnici {
namespace {
// The choosers of the declared lists, by name.
Upisnik<QString, const Sifarnik*>& izbori() {
    // Built on the first call, so a registration made during start-up finds it ready. It holds
    // only addresses of the declarations, which therefore have to live as long as the program.
    static Upisnik<QString, const Sifarnik*> m(QStringLiteral("Izbori sifarnika"));
    return m;
}
}  // namespace

// Answers only for choosers entered in izbori(). napraviIzbor may still make a chooser for a name
// that gives false here, through the dispatcher.
bool imaIzbor(const QString& ime) { return izbori().nadji(ime) != nullptr; }

std::unique_ptr<QObject> napraviIzbor(const QString& ime) {
    // nadji gives the address of the stored pointer, or null for an unknown name, hence the double
    // dereference.
    if (const Sifarnik* const* s = izbori().nadji(ime))
        return std::make_unique<F_Sifarnik_Izbor>(**s);
    // The caller owns and destroys what it gets, so a form that is already open must not end up in
    // the unique_ptr.
    if (modMetod::OtvorenaForma(ime)) return nullptr;
    return std::unique_ptr<QObject>(modMetod::NapraviFormu(ime));
}

std::function<QString()> sledecaSifra(const QString& tabela, const QString& kolona, int sirina,
                                      int duzina) {
    // Captures by value: the proposal is called later, when the caller's strings may be gone.
    return [=]() -> QString {
        try {
            const QString sifra = modStandardneFunkcije::DajSledecuSifru(
                tabela, kolona, {}, sirina, QString(), QString(), QStringLiteral("0"), true);
            // With `sirina` and `duzina` both 3, a highest code of "041" proposes "042", while
            // "999" leads to the four characters of "1000" and so to an empty proposal.
            return sifra.size() <= duzina ? sifra : QString();
        } catch (const std::exception& e) {
            modOpsti::PrijaviGresku(e, tabela, QStringLiteral("DajSledecuSifru"));
            return QString();
        }
    };
}

// `id` and `naziv` are written only on success, so the caller's present reference survives a
// cancelled choice.
bool izaberiVezu(const Veza& v, int& id, QString& naziv) {
    std::unique_ptr<QObject> izbor = napraviIzbor(v.izbor);
    if (!izbor) {
        modMetod::MeniNijeDefinisan();
        return false;
    }
    for (auto it = v.ulazi.cbegin(); it != v.ulazi.cend(); ++it)
        izbor->setProperty(it.key().toLatin1().constData(), it.value());
    Modalno::PrikaziModalno(izbor.get());
    // A chooser closed without a choice, or one lacking this property, reads as 0 and counts as
    // cancelled. The chooser still exists after the modal call, so its properties can be read.
    const int izabran = izbor->property(v.izborId.toLatin1().constData()).toInt();
    if (izabran <= 0) return false;
    QVariant n;
    if (v.nazivIzReda)
        QMetaObject::invokeMethod(izbor.get(), "PoljeIzabranog", Q_RETURN_ARG(QVariant, n),
                                  Q_ARG(QString, v.izborNaziv));
    else
        n = izbor->property(v.izborNaziv.toLatin1().constData());
    id = izabran;
    naziv = n.toString();
    return true;
}

// The lambdas below hold a reference to `s` and run whenever a form is opened, long after this
// call.
void registruj(const Sifarnik& s) {
    if (s.sema.generisi) Shema::registrujTabelu(s.tabela, s.shema());
    registrujProcedure(s);
    // Entered even when `svoje` names the chooser. `svoje` only holds back the modMetod entry, so
    // napraviIzbor still builds such a chooser from the declaration.
    if (!s.izbor.ime.isEmpty()) izbori().registruj(s.izbor.ime, &s);
    if (!s.detalj.ime.isEmpty() && !s.svoje.contains(s.detalj.ime))
        modMetod::registruj(s.detalj.ime, {[&s]() -> QObject* {
                                               if (s.detalj.napravi) return s.detalj.napravi();
                                               return new F_Sifarnik_Det(s);
                                           },
                                           {QStringLiteral("Show")}});
    if (!s.izbor.ime.isEmpty() && !s.svoje.contains(s.izbor.ime))
        modMetod::registruj(s.izbor.ime,
                            {[&s] { return new F_Sifarnik_Izbor(s); }, {QStringLiteral("Show")}});
    if (!s.registar.ime.isEmpty() && !s.svoje.contains(s.registar.ime))
        modMetod::registruj(s.registar.ime,
                            {[&s] { return new F_Sifarnik_Lista(s); }, {QStringLiteral("Show")}});
}

}  // namespace zorel::sifarnici

namespace zorel::masterdata::sifarnici {

void Registruj() {
    Shema::registruj({QStringLiteral("masterdata.sifarnici"),
                      33,
                      QStringLiteral(":/masterdata/sifarnici/schema.sql"),
                      {}});
    using namespace zorel::sifarnici;
    for (const Sifarnik* s : {&kDrzave, &kPodrucja, &kStatusiPravnihLica, &kDelatnosti,
                              &kTipoviPravnihLica, &kTipoviTelefona})
        registruj(*s);
    // The country of a mark: the lowest id that has it, 0 when none does.
    KatalogProcedura::registruj(QStringLiteral("s_Drzave_Nadji_Po_Oznaci"), [](PozivProcedure& p) {
        // MIN over no rows still returns one row, holding Null, so isNull below is the test for an
        // unknown mark. With ids 4 and 9 under the same mark the result is 4.
        const QVariant id =
            p.skalar(QStringLiteral("SELECT MIN(Drz_Id) FROM Drzave WHERE Drz_Oznaka = :o"),
                     {{QStringLiteral("o"), p.p(QStringLiteral("@Oznaka"))}});
        p.postaviIzlaz(id.isNull() ? QVariant(0) : id);
    });
}

}  // namespace zorel::masterdata::sifarnici
