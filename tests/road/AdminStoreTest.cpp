#include "base/Profile.h"
#include "road/AdminRun.h"
#include "store/Connection.h"
#include "store/Recordset.h"
#include "support/PrivatePostgres.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vantrel::test {

namespace {

const QString Store = QStringLiteral("store");
const QString Init = QStringLiteral("init");
const QString Copy = QStringLiteral("copy");
const QString Check = QStringLiteral("check");

/// A program folder, and a database without tables.
class AdminStore : public ::testing::Test
{
protected:
    AdminStore() { ExpectDone({QStringLiteral("demo"), Folder}); }

    void UseDatabase(const QString& address) const
    {
        EXPECT_TRUE(WriteProfileValue(Folder + QStringLiteral("/Vantrel 6.ini"),
                                      QStringLiteral("Store"), QStringLiteral("Database"),
                                      address));
    }

    static QString Said(const QStringList& arguments)
    {
        const Outcome run = RunAdmin(arguments);
        EXPECT_EQ(run.Code, 0) << run.Errors.toStdString();
        return run.Out;
    }

    static int RowsOf(const QString& location)
    {
        Connection store;
        store.Open(location);
        Recordset rows(store);
        rows.Open(QStringLiteral("SELECT * FROM [Controls]"));
        return rows.RecordCount();
    }

    QTemporaryDir Outer;
    QString Folder = Outer.filePath(QStringLiteral("station"));
    QString Address = PrivatePostgres::Shared().NewDatabase();
};

} // namespace

TEST_F(AdminStore, InitMakesTheTablesOnceAndSaysSo)
{
    EXPECT_EQ(Said({Store, Init, Address}), QStringLiteral("The store is made.\n"));
    EXPECT_EQ(Said({Store, Init, Address}),
              QStringLiteral("The store is there already, and up to date.\n"));
    ExpectOneLine(2, {Store, Init, Folder});
}

TEST_F(AdminStore, AFolderIsTendedInTheDatabaseThatItsSettingsName)
{
    Said({Store, Init, Address});
    UseDatabase(Address);
    ExpectDone({QStringLiteral("macro"), QStringLiteral("add"), Folder, QStringLiteral("Both")});
    EXPECT_EQ(Said({QStringLiteral("macro"), QStringLiteral("list"), Folder}),
              QStringLiteral("Both\n"));
    EXPECT_EQ(PrivatePostgres::Run(Address, QStringLiteral("SELECT MacroName FROM Macros")),
              QStringLiteral("Both"));
    EXPECT_EQ(
        Said({QStringLiteral("ledger"), QStringLiteral("list"), Folder, QStringLiteral("--json")}),
        QStringLiteral("{\"entries\": []}\n"));
}

TEST_F(AdminStore, CopyTakesALayoutThereAndBack)
{
    const QString file = Folder + QStringLiteral("/Vantrel.dat");
    const int rows = RowsOf(file);
    ASSERT_GT(rows, 10);
    const QString told = Said({Store, Copy, Folder, Address});
    EXPECT_TRUE(told.startsWith(QStringLiteral("Copied: "))) << told.toStdString();
    EXPECT_EQ(RowsOf(Address), rows);
    const QString back = Outer.filePath(QStringLiteral("back"));
    EXPECT_EQ(Said({Store, Copy, Address, back}), told);
    EXPECT_EQ(RowsOf(back + QStringLiteral("/Vantrel.dat")), rows);

    const QString refusal = ExpectOneLine(1, {Store, Copy, back, Address});
    EXPECT_TRUE(refusal.contains(QStringLiteral("is in use"))) << refusal.toStdString();
    EXPECT_EQ(RowsOf(Address), rows);
}

TEST_F(AdminStore, CheckTellsWhatIsThereAndWhatIsInDoubt)
{
    UseDatabase(Address);
    EXPECT_TRUE(ExpectOneLine(1, {Store, Check, Folder})
                    .contains(QStringLiteral("vantrel-admin store init")));
    Said({Store, Init, Address});
    // The server of the tests does not wait for its disk.
    const Outcome run = RunAdmin({Store, Check, Folder});
    EXPECT_EQ(run.Code, 1);
    EXPECT_TRUE(run.Out.contains(QStringLiteral("Layouts: 0\n"))) << run.Out.toStdString();
    EXPECT_TRUE(run.Out.contains(QStringLiteral("May be written: yes\n")));
    EXPECT_TRUE(run.Errors.contains(QStringLiteral("fsync is off"))) << run.Errors.toStdString();
    EXPECT_EQ(RowsOf(Address), 0);
}

TEST_F(AdminStore, APasswordInAnAddressIsRefusedAndNotRepeated)
{
    const QString address = QStringLiteral("postgresql://station:opensesame@db1/cards");
    UseDatabase(address);
    for (const QStringList& words :
         {QStringList{Store, Init, address}, QStringList{Store, Copy, Folder, address},
          QStringList{Store, Copy, address, Folder}, QStringList{Store, Check, Folder},
          QStringList{QStringLiteral("macro"), QStringLiteral("list"), Folder}}) {
        const QString refusal = ExpectOneLine(1, words);
        EXPECT_TRUE(refusal.contains(QStringLiteral("holds a password"))) << refusal.toStdString();
        EXPECT_FALSE(refusal.contains(QStringLiteral("opensesame")));
    }
}

} // namespace vantrel::test
