/*
 * Copies the gateway's address, versions, timeouts and certificate rules from the build
 * configuration into the shared client, then hands that client to the service registry through
 * BackendContext. The context shares ownership of both. A separate command passes a configured
 * proxy to the HTTP client.
 */
#include "backend/client/backend_context.h"

#include "backend/client/backend.h"
#include "backend/client/platform_name.h"
#include "backend/client/service_context.h"
#include "config/build_info.h"

namespace tarnwick {

void BackendContext::Initialize(std::shared_ptr<IServiceContext> serviceContext,
                                std::shared_ptr<tarnwick::Backend> backend) {
    Services = std::move(serviceContext);
    Backend = std::move(backend);
    // Passes the member, because the parameter of the same type has been moved from and is null by
    // now.
    Services->Initialize(Backend);
}

void InitializeBackendContextCommand::Execute() {
    _backend->BaseUrl = BuildInfo::ServiceAppBasedConnectRootUrl(ServiceId::QuilloryGameGateway, ConfiguredItem::app);
    _backend->AppPlatform = BackendPlatformName();
    _backend->AppVersion = BuildInfo::ConfiguredItemVersionId(ConfiguredItem::app);
    _backend->DataVersion = BuildInfo::ConfiguredItemVersionId(ConfiguredItem::data);
    _backend->ConnectTimeoutMs = BuildInfo::QuilloryGameGatewayConnectTimeoutMs();
    _backend->RequestTimeoutMs = BuildInfo::QuilloryGameGatewayRequestTimeoutMs();
    _backend->EnableCertificateExpirationCheck = BuildInfo::QuilloryGameGatewayEnableCertificateExpirationCheck();
    _backend->CertificatePinningInfo = BuildInfo::QuilloryGameGatewayCertificatePinningInfo();
    // Comes last, so that the services are handed a client whose settings are already filled in.
    _backendContext->Initialize(_serviceContext.Shared(), _backend.Shared());
}

void ProxyRequestCommand::Execute() {
    // An empty setting leaves the HTTP client's proxy as it is.
    if (std::string proxy = BuildInfo::Proxy(); !proxy.empty()) {
        Engine::Get<HttpClient>().SetProxy(std::move(proxy));
    }
}

}  // namespace tarnwick
