-- @verzija 1
-- The ids of the catalogue's tables: a table gets the next number the first time it is asked
-- for and keeps it (names kept in lower case, as both engines compare them).
CREATE TABLE Katalog_Tabela (
    Kt_Id @ID@,
    Kt_Naziv VARCHAR(128) NOT NULL
);
CREATE UNIQUE INDEX Katalog_Tabela_Naziv ON Katalog_Tabela (Kt_Naziv);
