-- @verzija 1
-- Document types, shared by all firms: the code (Dok_Oznaka) addresses a type everywhere.
CREATE TABLE Dokument (
    Dok_Id @ID@,
    Dok_Sifra VARCHAR(2),
    Dok_Naziv VARCHAR(50),
    Dok_Opis VARCHAR(255),
    Dok_Oznaka VARCHAR(5) NOT NULL,
    Dok_ISO_Oznaka VARCHAR(50),
    Dok_Tabela VARCHAR(50),
    Dok_Sys LOGICKI DEFAULT 0 NOT NULL
);
CREATE UNIQUE INDEX UX_Dokument_Oznaka ON Dokument (Dok_Oznaka);
-- The settings of a type per firm; a firm without a row transfers the type's documents and
-- lines and numbers them over all stock locations.
CREATE TABLE Komitenti_Dokumenti (
    Kd_Id @ID@,
    Kom_Id INTEGER NOT NULL,
    Dok_Id INTEGER NOT NULL,
    Kd_Iskljuciti_Prenos LOGICKI DEFAULT 0 NOT NULL,
    Kd_Iskljuciti_Prenos_Stavki LOGICKI DEFAULT 0 NOT NULL,
    Kd_Br_Dok_Po_Lageru LOGICKI DEFAULT 0 NOT NULL
);
CREATE UNIQUE INDEX UX_Komitenti_Dokumenti ON Komitenti_Dokumenti (Kom_Id, Dok_Id);
-- The booking elements a type contributes to the ledger.
CREATE TABLE Knjizni_Elementi (
    Ke_Id @ID@,
    Dok_Id INTEGER NOT NULL,
    Ke_Naziv VARCHAR(100) NOT NULL,
    Ke_Opis VARCHAR(255)
);
CREATE INDEX IX_Knjizni_Elementi_Dok ON Knjizni_Elementi (Dok_Id);
INSERT INTO Dokument (Dok_Id, Dok_Sifra, Dok_Naziv, Dok_Opis, Dok_Oznaka, Dok_ISO_Oznaka, Dok_Tabela, Dok_Sys) VALUES
    (1, '01', 'Pocetno stanje', 'Pocetno stanje', 'PS', '', NULL, -1),
    (2, '02', 'Prijemnica', 'Prijemnica robe', 'PRI', '', 'Zu_Pri', -1),
    (3, '03', 'Ulazni racun', 'Ulazni racun', 'UR', '', 'Zu_Rac', -1),
    (4, '04', 'Otpremnica', 'Otpremnica', 'OTP', '', 'Zi_Otp', -1),
    (5, '05', 'Izlazni racun', 'Izlazni racun', 'IR', '', 'Zi_Rac', -1),
    (6, '06', 'Trebovanje', 'Trebovanje za radni nalog', 'TREB', '', 'Zag_Treb', -1),
    (7, '07', 'Prenosnica', 'Prenos izmedju lagera', 'PREN', '', 'Zag_Pren', -1),
    (8, '08', 'Predajnica', 'Predaja iz proizvodnje', 'PRED', '', 'Zag_Pred', -1),
    (9, '09', 'Radni nalog', 'Radni nalog', 'RN', '', 'Zag_Nal', -1),
    (10, '10', 'Interno trebovanje', 'Interno trebovanje', 'INTR', '', 'Zint_Treb', -1),
    (11, '11', 'Interna otpremnica', 'Interna otpremnica', 'INOTP', '', 'Zint_Otp', -1),
    (12, '12', 'Rashod', 'Rashod', 'RASH', '', 'Zag_Rash', -1),
    (13, '13', 'Interna prijemnica', 'Interna prijemnica', 'INPRI', '', 'Zint_Pri', -1),
    (14, '14', 'Revers', 'Revers', 'REV', '', 'Zag_Rev', -1),
    (15, '15', 'Razduzenje', 'Razduzenje', 'RAZD', '', NULL, -1),
    (16, '16', 'Visak', 'Visak', 'VIS', '', 'Zag_Visak', -1),
    (17, '17', 'Manjak', 'Manjak', 'MANJ', '', 'Zag_Manjak', -1),
    (18, '18', 'Knjizno pismo', 'Knjizno pismo', 'PIS', '', 'Pisma', -1),
    (19, '19', 'Maloprodajni racun', 'Maloprodajni racun', 'MPR', '', 'Zim_Rac', -1),
    (20, '20', 'Nivelacija', 'Nivelacija', 'NIV', '', 'Zag_Niv', -1),
    (21, '21', 'Povratnica dobavljacu', 'Povratnica dobavljacu', 'ULPOV', '', NULL, -1),
    (22, '22', 'Ispravka', 'Ispravka vrednosti lagera', 'ISPR', '', 'Zag_Ispravka', -1),
    (23, '23', 'Povratnica kupca', 'Povratnica kupca', 'IPOV', '', NULL, -1),
    (24, '24', 'Porudzbina kupca', 'Porudzbina kupca', 'IPOR', '', NULL, -1),
    (25, '25', 'Zakljucni nalog', 'Zakljucni nalog', 'ZG', '', 'Zag_Kn', -1),
    (26, '26', 'Avansni izlazni racun', 'Avansni izlazni racun', 'AIR', '', 'Zia_Rac', -1),
    (27, '27', 'Avansni ulazni racun', 'Avansni ulazni racun', 'AUR', '', 'Zua_Rac', -1),
    (28, '28', 'Blagajna', 'Blagajnicki dokument', 'B', '', 'Zag_Blag', -1),
    (29, '29', 'Izvod', 'Izvod banke', 'I', '', 'Zag_Izv', -1),
    (30, '30', 'Kompenzacija', 'Kompenzacija', 'KOMP', '', 'Zag_Komp', -1),
    (31, '31', 'Kredit', 'Kredit zaposlenog', 'KRE', '', 'Krediti', -1),
    (32, '32', 'Obracun kursnih razlika', 'Obracun kursnih razlika', 'OKR', '', 'Zag_Obracuni_Kursnih_Razlika', -1),
    (33, '33', 'Obracun plata', 'Obracun plata', 'OP', '', 'Obracuni_Plata', -1),
    (34, '34', 'Pazar', 'Dnevni pazar', 'PAZ', '', 'Pazar', -1),
    (35, '35', 'Obracun PDV', 'Obracun PDV', 'PDV', '', 'Zag_Obr_PDV', -1),
    (36, '36', 'Zbirna prenosnica', 'Zbirna prenosnica', 'ZP', '', 'Zbirna_Prenosnica', -1);
