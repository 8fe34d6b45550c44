#pragma once
namespace vc::webservices {
// The commands and hooks of the national health service's staff report, the MASTER exchange and
// the registers of certificates.
void RegisterOutsideServices();
} // namespace vc::webservices
