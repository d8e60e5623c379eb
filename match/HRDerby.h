#pragma once
// Match::HRDerby: the bracket model of a home-run derby.
namespace Match {

class HRDerby {};

} // namespace Match
