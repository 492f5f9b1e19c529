-- @verzija 1
-- Each firm's chart of accounts: the account number is text and unique within the firm.
CREATE TABLE Konta (
    Kon_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Kon_Konto VARCHAR(8) NOT NULL,
    Kon_Naziv VARCHAR(150),
    Kon_Opis VARCHAR(255),
    Kon_Aktivan LOGICKI DEFAULT 0 NOT NULL,
    Kon_Pasivan LOGICKI DEFAULT 0 NOT NULL,
    Kon_PLFL_Analitika LOGICKI DEFAULT 0 NOT NULL
);
CREATE UNIQUE INDEX UX_Konta_Konto ON Konta (Kom_Id, Kon_Konto);
-- A link posts the account's amount again to the linked account, on the same or the
-- opposite side.
CREATE TABLE Konta_Vezana (
    Vk_Id @ID@,
    Kon_Id INTEGER NOT NULL REFERENCES Konta,
    Kon_Id_Vezan INTEGER NOT NULL REFERENCES Konta,
    Vk_Ista_Strana LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Konta_Vezana_Kon ON Konta_Vezana (Kon_Id);
-- The financial-statement positions (AOP numbers) an account feeds.
CREATE TABLE AOPi (
    Aop_Id @ID@,
    Kon_Id INTEGER NOT NULL REFERENCES Konta,
    Aop_Broj VARCHAR(8)
);
CREATE INDEX IX_AOPi_Kon ON AOPi (Kon_Id);
-- Corrections added by the statements to a position's amount, per firm and year.
CREATE TABLE Ispravke_Pozicija (
    Ip_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Ip_Godina INTEGER,
    Ip_AOP VARCHAR(8),
    Ip_Ispravka DOUBLE PRECISION DEFAULT 0,
    Ip_Tekuca_Godina LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Ispravke_Pozicija_Kom ON Ispravke_Pozicija (Kom_Id, Ip_Godina, Ip_AOP);
