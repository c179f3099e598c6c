#include "StoreTest.h"
#include "store/LayoutTables.h"
#include "store/StoreDatabase.h"
#include "store/StoreUpgrade.h"
#include "support/PrivatePostgres.h"
#include <QThread>
#include <algorithm>
#include <thread>
#include <vector>

// What only a store on a server has: an address, a version, and a server that may be away.

namespace vantrel::test {

namespace {

constexpr StoreColumnRow FurtherColumns[] = {{"ID", StoreType::Counter}};
constexpr StoreTable Further[] = {{"FurtherRows", FurtherColumns}};
const QString Controls = QStringLiteral("Controls");

class ServerStore : public ::testing::Test
{
protected:
    ~ServerStore() override { PrivatePostgres::Shared().DropSchema(Address); }

    static QString RefusalOf(const QString& address)
    {
        Connection store;
        return FailureTextOf([&] { store.Open(address); });
    }

    QString Address = PrivatePostgres::Shared().NewSchema();
};

} // namespace

TEST_F(ServerStore, AnAddressWithAPasswordIsRefusedAndNotShown)
{
    for (const char* address :
         {"postgresql://station:opensesame@db1/vantrel", "host=db1 password=opensesame",
          "postgresql://db1/vantrel?password=opensesame", "postgresql://a:opensesame@[broken"}) {
        const QString refusal = RefusalOf(QString::fromLatin1(address));
        EXPECT_TRUE(refusal.startsWith(QStringLiteral("The address of the store")))
            << refusal.toStdString();
        EXPECT_FALSE(refusal.contains(QStringLiteral("opensesame")));
        EXPECT_FALSE(refusal.contains(u'\n'));
    }
}

TEST_F(ServerStore, ADatabaseWithoutAStoreIsRefused)
{
    EXPECT_TRUE(RefusalOf(Address).contains(QStringLiteral("vantrel-admin store init")));
}

TEST_F(ServerStore, AnOlderStoreIsRefusedUntilItIsBroughtUpToDate)
{
    EXPECT_EQ(BringUpToDate(*OpenStoreDatabase(Address), Further, 1), StoreFound::Nothing);
    EXPECT_TRUE(RefusalOf(Address).contains(QStringLiteral("older version")));
    const auto store = OpenStoreDatabase(Address);
    store->InsertRow(Controls, {QStringLiteral("C_Value")}, {QStringLiteral("kept")}, nullptr);
    EXPECT_TRUE(store->ColumnsOf(QStringLiteral("FurtherRows")).empty());
    EXPECT_EQ(BringUpToDate(*store, Further), StoreFound::OlderVersion);
    EXPECT_EQ(BringUpToDate(*store, Further), StoreFound::PresentVersion);
    EXPECT_FALSE(store->ColumnsOf(QStringLiteral("FurtherRows")).empty());
    EXPECT_EQ(RefusalOf(Address), QString());
    EXPECT_EQ(PrivatePostgres::Run(Address, QStringLiteral("SELECT C_Value FROM Controls")),
              QStringLiteral("kept"));
    EXPECT_EQ(PrivatePostgres::Run(Address, QStringLiteral("SELECT count(*) FROM PrinterTypes")),
              QStringLiteral("8"));
}

TEST_F(ServerStore, AStoreOfALaterVersionIsRefused)
{
    BringUpToDate(*OpenStoreDatabase(Address), Further);
    PrivatePostgres::Run(Address, QStringLiteral("UPDATE VantrelStore SET Version = 99"));
    EXPECT_TRUE(RefusalOf(Address).contains(QStringLiteral("later version")));
    EXPECT_EQ(FailureOf([&] { BringUpToDate(*OpenStoreDatabase(Address), Further); }),
              FailureNumber::InvalidCall);
}

TEST_F(ServerStore, OfSeveralThatMakeItAtOnceOneDoes)
{
    std::vector<std::thread> makers;
    std::vector<StoreFound> found(4, StoreFound::OlderVersion);
    makers.reserve(found.size());
    for (StoreFound& one : found)
        makers.emplace_back(
            [&, this] { one = BringUpToDate(*OpenStoreDatabase(Address), Further); });
    for (std::thread& maker : makers)
        maker.join();
    EXPECT_EQ(std::count(found.begin(), found.end(), StoreFound::Nothing), 1);
    EXPECT_EQ(std::count(found.begin(), found.end(), StoreFound::PresentVersion), 3);
}

TEST_F(ServerStore, AStatementThatFailsLeavesWhatTheTransactionHasWritten)
{
    BringUpToDate(*OpenStoreDatabase(Address), Further);
    PrivatePostgres::Run(Address, QStringLiteral("ALTER TABLE Controls ADD CHECK (Page > 0)"));
    const auto store = OpenStoreDatabase(Address);
    store->Begin();
    store->InsertRow(Controls, {QStringLiteral("Page")}, {1}, nullptr);
    EXPECT_EQ(
        FailureOf([&] { store->InsertRow(Controls, {QStringLiteral("Page")}, {-1}, nullptr); }),
        FailureNumber::StatementInvalid);
    EXPECT_TRUE(store->InTransaction());
    store->Commit();
    EXPECT_EQ(PrivatePostgres::Run(Address, QStringLiteral("SELECT count(*) FROM Controls")),
              QStringLiteral("1"));
}

TEST(ServerAway, IsToldAtOnceAndOverAsSoonAsTheServerIsBack)
{
    PrivatePostgres server(PrivatePostgres::Commits::Durable);
    const QString address = server.NewDatabase();
    BringUpToDate(*OpenStoreDatabase(address), {});
    Connection store;
    store.Open(address);
    const auto names = [&] {
        Recordset rows(store);
        rows.Open(QStringLiteral("SELECT * FROM [PrinterTypes]"));
        return rows.RecordCount();
    };
    EXPECT_EQ(names(), 8);
    EXPECT_EQ(store.Database().Trouble(), QString());

    server.Kill();
    EXPECT_EQ(FailureOf(names), FailureNumber::StoreBusy);
    EXPECT_TRUE(store.Database().Trouble().contains(QStringLiteral("is away")));
    EXPECT_EQ(FailureOf([&] { store.BeginTrans(); }), FailureNumber::StoreBusy);
    EXPECT_EQ(store.TransactionDepth(), 0);

    server.Start();
    while (FailureOf(names) != 0)
        QThread::msleep(20);
    EXPECT_EQ(store.Database().Trouble(), QString());
    EXPECT_NO_THROW(store.BeginTrans());
    EXPECT_NO_THROW(store.CommitTrans());
}

TEST(ServerUsers, TheOwnerAloneCanTakeWhatIsDeletedOutOfTheFiles)
{
    PrivatePostgres server;
    const QString address = server.NewDatabase();
    const auto owner = OpenStoreDatabase(address);
    BringUpToDate(*owner, Further);
    PrivatePostgres::Run(address,
                         QStringLiteral("CREATE ROLE till LOGIN; GRANT SELECT, INSERT, UPDATE, "
                                        "DELETE ON ALL TABLES IN SCHEMA public TO till"));
    const auto till = OpenStoreDatabase(
        QString(address).replace(QStringLiteral("user=vantrel"), QStringLiteral("user=till")));
    EXPECT_FALSE(till->EmptyFiles(Further));
    EXPECT_TRUE(owner->EmptyFiles(Further));
}

TEST(ServerAway, ARestartBetweenTwoStatementsIsNotNoticed)
{
    PrivatePostgres server;
    const QString address = server.NewDatabase();
    BringUpToDate(*OpenStoreDatabase(address), {});
    const auto store = OpenStoreDatabase(address);
    server.Kill();
    server.Start();
    EXPECT_TRUE(store->Begin());
    EXPECT_NO_THROW(store->Commit());
}

TEST(ServerAway, WhatWasNotCommittedIsGoneAndCannotBeCommitted)
{
    PrivatePostgres server;
    const QString address = server.NewDatabase();
    BringUpToDate(*OpenStoreDatabase(address), {});
    Connection store;
    store.Open(address);
    store.BeginTrans();
    store.Database().InsertRow(Controls, {QStringLiteral("Page")}, {1}, nullptr);
    server.Kill();
    server.Start();
    EXPECT_NE(FailureOf([&] { store.CommitTrans(); }), 0);
    EXPECT_FALSE(store.InTransaction());
    store.RollbackTrans();
    EXPECT_EQ(store.TransactionDepth(), 0);
    EXPECT_EQ(PrivatePostgres::Run(address, QStringLiteral("SELECT count(*) FROM Controls")),
              QStringLiteral("0"));
}

} // namespace vantrel::test
