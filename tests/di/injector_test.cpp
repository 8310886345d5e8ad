#include "di/injector.h"

#include "support/engine_test.h"

namespace tarnwick {
namespace {

struct IReader {
    virtual ~IReader() = default;
    int read = 1;
};
struct IWriter {
    virtual ~IWriter() = default;
    int written = 2;
};
struct Disk : IReader, IWriter {};

struct Egg;
struct Hen : Injectable {
    Inject<Egg> egg{this};
};
struct Egg : Injectable {
    void Deconstruct() override { ++*deconstructions; }

    Inject<Hen> hen{this};
    Inject<int> deconstructions{this};
};

struct Consumer : Injectable {
    Inject<std::string> text{this};
    OptionalInject<Disk> disk{this};
};
struct QuietConsumer : Consumer {};

class InjectorTest : public EngineTest {
protected:
    std::shared_ptr<Injector> injector = std::make_shared<Injector>();
    std::shared_ptr<Injector> other = std::make_shared<Injector>();
};

TEST_F(InjectorTest, KeepsOneInstanceForEachBindingWhateverItsKeys) {
    injector->Bind<IReader, IWriter>().ToSingleton<Disk>();
    injector->Bind<IReader>("Second").ToSingleton<Disk>();
    injector->Bind<Disk>().ToFactory();

    EXPECT_EQ(injector->Get<IWriter>()->written, 2);
    EXPECT_EQ(dynamic_cast<IWriter*>(injector->Get<IReader>().get()), injector->Get<IWriter>().get());
    EXPECT_NE(injector->Get<IReader>(), injector->Get<IReader>("Second"));
    EXPECT_NE(injector->Get<Disk>(), injector->Get<Disk>());
}

TEST_F(InjectorTest, OnlyCrossContextBindingsReachOtherInjectorsAndOutliveTheirOwn) {
    injector->Bind<Disk>().ToSingleton();
    injector->Bind<std::string>().ToValue(std::string("shared")).CrossContext();
    other->Bind<std::string>().ToValue(std::string("weak")).Weak();
    injector.reset();

    const auto consumer = other->Create<Consumer>();
    EXPECT_EQ(*consumer->text, "shared");
    EXPECT_FALSE(consumer->disk);
    EXPECT_THROW((void)consumer->disk->read, MissingObjectError);

    other->Unbind<std::string>();
    EXPECT_THAT([&] { other->Create<Consumer>(); },
                testing::ThrowsMessage<InjectionError>(testing::HasSubstr("Consumer needs")));
}

TEST_F(InjectorTest, SuppliedBindingReplacesTheGeneralOneForItsConsumersOnly) {
    injector->Bind<std::string>().ToValue(std::string("general"));
    other->Bind<std::string>("Quiet").ToValue(std::string("quiet")).SupplyTo<QuietConsumer>().CrossContext();
    EXPECT_EQ(*injector->Create<Consumer>()->text, "general");
    EXPECT_EQ(*injector->Create<QuietConsumer>()->text, "quiet");
}

TEST_F(InjectorTest, SingletonsMayInjectEachOtherAndStillGoWithTheInjector) {
    const auto deconstructions = std::make_shared<int>();
    injector->Bind<int>().ToValue(deconstructions);
    injector->BindSingletons<Hen, Egg>();
    const std::weak_ptr<Hen> hen = injector->Get<Hen>();
    EXPECT_EQ(hen.lock()->egg->hen.Get(), hen.lock().get());

    injector->Unbind<Egg>();
    EXPECT_EQ(*deconstructions, 1);
    injector.reset();
    EXPECT_TRUE(hen.expired());
    EXPECT_EQ(*deconstructions, 1);
}

}  // namespace
}  // namespace tarnwick
